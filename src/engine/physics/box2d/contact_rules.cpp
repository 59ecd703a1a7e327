#include "engine/physics/box2d/contact_rules.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d/collider_index.h"
#include "engine/physics/box2d/convert.h"
#include "engine/physics/box2d/fixtures.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/contact_reports.h"

namespace engine {
namespace {

// How far beyond a corner, and how deep, a neighbour is looked for.
constexpr float kSeamProbe = 0.03f;
constexpr float kNearlyZero = 1e-3f;

// The ends of a capsule's straight part lie inside its circles and must catch on nothing.
bool HitsHiddenEnd(b2Fixture& fixture, Vec2 normal) {
  const Shape& shape = ColliderOf(fixture).WorldShape();
  if (fixture.GetType() != b2Shape::e_polygon || shape.Radius() == 0) return false;
  const auto [from, to] = shape.Edges().front();
  return std::abs(Dot((to - from).Normalized(), normal)) > 0.5f;
}

bool IsSlanted(Vec2 normal) {
  return std::min(std::abs(normal.x), std::abs(normal.y)) > kNearlyZero;
}

// The upright and the level direction that a slanted one lies between.
std::pair<Vec2, Vec2> AxesAround(Vec2 normal) {
  return {normal.y > 0 ? kUp : kDown, normal.x > 0 ? kRight : kLeft};
}

}  // namespace

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
  b2Fixture& fixtureA = *contact->GetFixtureA();
  b2Fixture& fixtureB = *contact->GetFixtureB();
  Collider& a = ColliderOf(fixtureA);
  Collider& b = ColliderOf(fixtureB);
  b2WorldManifold touch{};
  contact->GetWorldManifold(&touch);
  if (!filter_.Allows(a, b) || HitsHiddenEnd(fixtureA, FromBox2d(touch.normal)) ||
      HitsHiddenEnd(fixtureB, FromBox2d(touch.normal)) || IsSeamUnderCut(*contact, touch)) {
    contact->SetEnabled(false);
    return;
  }
  if (FlattenSeam(*contact, touch)) contact->GetWorldManifold(&touch);

  const PhysicsMaterial surfaceA = a.Surface();
  const PhysicsMaterial surfaceB = b.Surface();
  contact->SetFriction(b2MixFriction(surfaceA.friction, surfaceB.friction));
  contact->SetRestitution(b2MixRestitution(surfaceA.bounciness, surfaceB.bounciness));

  const float closingSpeed =
      b2Dot(fixtureA.GetBody()->GetLinearVelocity() - fixtureB.GetBody()->GetLinearVelocity(),
            touch.normal);
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    reports_.NoteContact(a, b, {FromBox2d(touch.points[i]), FromBox2d(touch.normal)}, closingSpeed);
  }
}

// Round feet sink a hair into the ground, so the corner of the next brick in a row would kick them
// up. Where a neighbour carries the surface on past a corner, the corner counts as flat.
bool ContactRules::FlattenSeam(b2Contact& contact, const b2WorldManifold& touch) {
  b2Fixture& ground = *contact.GetFixtureA();
  b2Fixture& foot = *contact.GetFixtureB();
  const Vec2 normal = FromBox2d(touch.normal);
  if (foot.GetType() != b2Shape::e_circle || ground.GetType() == b2Shape::e_circle ||
      !IsSlanted(normal)) {
    return false;
  }
  b2Manifold& manifold = *contact.GetManifold();
  const b2Vec2 corner = ground.GetBody()->GetWorldPoint(manifold.localPoint);
  const b2Vec2 centre = foot.GetBody()->GetWorldPoint(manifold.points[0].localPoint);
  const bool isOnSlope = std::abs(b2Cross(centre - corner, touch.normal)) > kNearlyZero;
  if (isOnSlope) return false;

  auto [face, beyond] = AxesAround(normal);
  if (std::abs(normal.x) > std::abs(normal.y)) std::swap(face, beyond);
  if (!HasNeighbour(ground, foot, FromBox2d(corner), beyond - face)) return false;
  manifold.type = b2Manifold::e_faceA;
  manifold.localNormal = ground.GetBody()->GetLocalVector(ToBox2d(face));
  return true;
}

// The same corner meeting the cut corner of a box, which the neighbour holds up well enough.
bool ContactRules::IsSeamUnderCut(b2Contact& contact, const b2WorldManifold& touch) {
  const b2Manifold& manifold = *contact.GetManifold();
  const bool footIsA = manifold.type == b2Manifold::e_faceA;
  b2Fixture& foot = *(footIsA ? contact.GetFixtureA() : contact.GetFixtureB());
  b2Fixture& ground = *(footIsA ? contact.GetFixtureB() : contact.GetFixtureA());
  const Vec2 normal = FromBox2d(footIsA ? -touch.normal : touch.normal);
  if (foot.GetType() != b2Shape::e_polygon || ground.GetType() == b2Shape::e_circle ||
      manifold.pointCount != 1 || !IsSlanted(normal)) {
    return false;
  }
  const auto [upright, level] = AxesAround(normal);
  const Vec2 corner = FromBox2d(touch.points[0]);
  return HasNeighbour(ground, foot, corner, level - upright) ||
         HasNeighbour(ground, foot, corner, upright - level);
}

bool ContactRules::HasNeighbour(b2Fixture& ground, b2Fixture& foot, Vec2 corner, Vec2 towards) {
  if (ground.GetBody()->GetType() == b2_dynamicBody) return false;
  const Vec2 probe = corner + towards * kSeamProbe;
  const auto& near = index_.Near(Rect::Around(probe, {}), LayerMask::All());
  return std::any_of(near.begin(), near.end(), [&](const Collider* other) {
    return other != &ColliderOf(ground) && !other->IsTrigger() && !other->GetBody() &&
           filter_.Allows(*other, ColliderOf(foot)) && other->WorldShape().Contains(probe);
  });
}

}  // namespace engine
