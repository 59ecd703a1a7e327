/*
 * Turns a collider's settings and its object's placement into a world-space Shape and tells
 * Physics when to look at the collider again. Setters run through ShapeChanged, and hierarchy
 * changes through OnAncestryChanged; both end in OnPlacementChanged, which marks the shape stale
 * and queues the collider. Nothing is built at that moment: GetBody and WorldShape refill their
 * caches on the next read. The concrete colliders differ mainly in Trace, which receives a
 * placement that already includes the offset.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("trigger", &Collider::trigger_, &Collider::ShapeChanged);
  fields.Add("offset", &Collider::offset_, &Collider::ShapeChanged);
  // Registered without ShapeChanged, because the material has no part in the outline and Surface
  // reads it afresh on every call.
  fields.Add("material", &Collider::material);
}

void Collider::SetTrigger(bool trigger) {
  // A switch to the same value does nothing. A real one counts as a change of shape, because
  // Physics::Step has to move the collider into or out of the simulation, which holds solid ones
  // only.
  if (std::exchange(trigger_, trigger) != trigger) ShapeChanged();
}

void Collider::SetOffset(Vec2 offset) {
  if (std::exchange(offset_, offset) != offset) ShapeChanged();
}

// What is cached is trusted only while live: only then do the hooks tell of every change.
Ref<Body> Collider::GetBody() const {
  // Reading the flag also resets it. While live, one lookup serves until OnAncestryChanged sets
  // the flag again, even if it found no body; otherwise the flag stays true and each call looks
  // afresh.
  if (std::exchange(bodyIsStale_, !Live())) body_ = GetObject().GetAbove<Body>();
  return body_;
}

const Shape& Collider::WorldShape() const {
  // Works like the flag in GetBody. Callers get a reference to the cache itself, so its contents
  // change with the next rebuild.
  if (std::exchange(shapeIsStale_, !Live())) BuildShape(worldShape_, GetObject().World());
  return worldShape_;
}

bool Collider::IsOn() const {
  // The determinant is zero as soon as one axis is scaled to nothing, as with a scale of (2, 0).
  if (!Live() || GetObject().World().Determinant() == 0) return false;
  const Ref<Body> body = GetBody();
  return !body || body->Simulated();
}

bool Collider::Overlaps(const Collider& other) const {
  return WorldShape().IsWithin(0, other.WorldShape());
}

bool Collider::IsTouching(const Collider& other) const {
  return Singleton<Physics>().AreTouching(*this, other);
}

void Collider::BuildShape(Shape& shape, const Affine& place) const {
  // Only the origin moves; the axes stay. The offset is scaled and turned with the object: with
  // axes (2, 0) and (0, 2), origin (10, 0) and offset (1, 0), the shape is centred on (12, 0).
  Trace(shape, {place.xAxis, place.yAxis, place.Point(offset_)});
}

PhysicsMaterial Collider::Surface() const {
  if (material) return *material;
  const Ref<Body> body = GetBody();
  // A body without a material ends at the same default as no body: friction 0.4 and bounciness 0.
  return body ? body->material.value_or(PhysicsMaterial{}) : PhysicsMaterial{};
}

void Collider::OnEnable() { OnAncestryChanged(); }

void Collider::OnDisable() {
  OnAncestryChanged();
  // Takes effect at once instead of waiting for the next UpdateIndex. An entry still queued there
  // goes by IsOn when its turn comes.
  Singleton<Physics>().Remove(*this);
}

void Collider::OnAncestryChanged() {
  // A new ancestor can bring another body and also move the object, so both caches are dropped.
  bodyIsStale_ = true;
  OnPlacementChanged();
}

void Collider::ShapeChanged() {
  // Moving the object leaves the revision alone, so it tells a reshaped collider from one that
  // merely moved.
  ++revision_;
  OnPlacementChanged();
}

void Collider::OnPlacementChanged() {
  // Set even when the collider is already queued, since a read of WorldShape in between may have
  // cleared it. The awaitsIndex_ test keeps a collider that changes many times from being queued
  // again before UpdateIndex has handled it.
  shapeIsStale_ = true;
  if (Live() && !awaitsIndex_) Singleton<Physics>().Review(*this);
}

void SizedCollider::Describe(Fields<SizedCollider>& fields) {
  fields.Inherit<Collider>().Add("size", &SizedCollider::size_, &SizedCollider::ShapeChanged);
}

void SizedCollider::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) ShapeChanged();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Inherit<SizedCollider>();
  fields.Add("cornerCut", &BoxCollider::cornerCut_, &BoxCollider::ShapeChanged);
}
REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetCornerCut(float cut) {
  if (std::exchange(cornerCut_, cut) != cut) ShapeChanged();
}

void BoxCollider::Trace(Shape& shape, const Affine& place) const {
  // Half extents; a negative size gives the same box as a positive one.
  const float x = std::abs(Size().x) / 2;
  const float y = std::abs(Size().y) / 2;
  // Leaves at least half of each side straight. A box of 2 by 1 has x = 1 and y = 0.5, so its cut
  // is at most 0.25.
  const float cut = std::min({cornerCut_, x / 2, y / 2});
  if (cut <= 0) {
    shape.SetOutline(std::to_array<Vec2>({{-x, -y}, {x, -y}, {x, y}, {-x, y}}), place);
    return;
  }
  const float innerX = x - cut;
  const float innerY = y - cut;
  // Two points for each corner, in order round the box, because SetOutline joins each point to the
  // next and the last to the first.
  const auto corners = std::to_array<Vec2>({{-innerX, -y},
                                            {innerX, -y},
                                            {x, -innerY},
                                            {x, innerY},
                                            {innerX, y},
                                            {-innerX, y},
                                            {-x, innerY},
                                            {-x, -innerY}});
  shape.SetOutline(corners, place);
}

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Trace(Shape& shape, const Affine& place) const {
  Vec2 longHalf = place.yAxis * (Size().y / 2);
  Vec2 shortHalf = place.xAxis * (Size().x / 2);
  // Compared after scaling, so an uneven scale can turn the capsule's long side. A size of 1 by 2
  // with x scaled by 4 has halves of 2 and 1, and lies along x.
  if (shortHalf.Length() > longHalf.Length()) std::swap(longHalf, shortHalf);
  const float radius = shortHalf.Length();
  // The end circles are centred one radius short of the tips. Halves of 2 and 1 put the centres 1
  // away from the middle, for a full length of 4; equal halves make a circle.
  const Vec2 toEnd = longHalf - longHalf.Normalized() * radius;
  shape.SetRound(place.origin - toEnd, place.origin + toEnd, radius);
}

void CircleCollider::Describe(Fields<CircleCollider>& fields) {
  fields.Inherit<Collider>().Add("radius", &CircleCollider::radius_, &CircleCollider::ShapeChanged);
}
REGISTER_COMPONENT(CircleCollider);

void CircleCollider::SetRadius(float radius) {
  if (std::exchange(radius_, radius) != radius) ShapeChanged();
}

void CircleCollider::Trace(Shape& shape, const Affine& place) const {
  const float scale = std::max(place.xAxis.Length(), place.yAxis.Length());
  // Both ends coincide, so a circle is a capsule of no length. A radius of 0.5 under a scale of
  // (1, 3) becomes 1.5.
  shape.SetRound(place.origin, place.origin, std::abs(radius_) * scale);
}

void PolygonCollider::Describe(Fields<PolygonCollider>& fields) {
  fields.Inherit<Collider>().Add("paths", &PolygonCollider::paths_, &PolygonCollider::ShapeChanged);
}
REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> paths) {
  // The paths are not compared with the old ones, so every call counts as a change.
  paths_ = std::move(paths);
  ShapeChanged();
}

void PolygonCollider::CheckContent() const {
  for (const auto& path : paths_) {
    // One short path rejects them all. Having no paths at all passes, and gives a shape without
    // edges that overlaps nothing.
    if (path.size() < 3) throw std::invalid_argument("an outline needs at least three points");
  }
}

void PolygonCollider::Trace(Shape& shape, const Affine& place) const {
  shape.SetOutlines(paths_, place);
}

}  // namespace engine
