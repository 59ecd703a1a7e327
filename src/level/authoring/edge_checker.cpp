/*
 * Casts rays outwards from the two ends and the middle of each side of the collider's bounds, once
 * a frame, and keeps the results until the next. OnFrame works out the corners and hands each side
 * to Probe, which records the colliders for GetHitInfo and returns the three flags.
 */
#include "level/authoring/edge_checker.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "varnok/game_util.h"

namespace quib {
namespace {

// The second ray of each end point is turned by this, and longer, so that it reaches as far.
constexpr float kSlantDegrees = 30;
// The cosine of kSlantDegrees, so the two change together. For a distance of 0.2 the slanted ray
// is 0.2 / 0.866 = 0.231 long, which still reaches 0.2 straight out.
constexpr float kSlantCosine = 0.8660254f;

}  // namespace

void EdgeChecker::Describe(Fields<EdgeChecker>& fields) {
  fields.Add("CheckLeftDistance", &EdgeChecker::CheckLeftDistance)
      .Add("CheckRightDistance", &EdgeChecker::CheckRightDistance)
      .Add("CheckTopDistance", &EdgeChecker::CheckTopDistance)
      .Add("CheckBottomDistance", &EdgeChecker::CheckBottomDistance)
      .Add("groundLayerMask", &EdgeChecker::groundLayerMask);
}
REGISTER_COMPONENT(EdgeChecker);

Ref<Collider> EdgeChecker::GetHitInfo(Edge edge, Pos pos) const {
  // The enumerators serve as indices, so a new one needs a larger hintInfos_; `at` throws for a
  // value out of range.
  return hintInfos_.at(static_cast<std::size_t>(edge)).at(static_cast<std::size_t>(pos));
}

void EdgeChecker::OnCreate() { collider_ = GetObject().Require<Collider>(); }

void EdgeChecker::OnFrame() {
  const Rect bounds = collider_->Bounds();
  const Vec2 bottomLeft = bounds.Min();
  const Vec2 topRight = bounds.Max();
  const Vec2 topLeft{bottomLeft.x, topRight.y};
  const Vec2 bottomRight{topRight.x, bottomLeft.y};

  // The flags are tied in the order Min, Center, Max, so the corner passed first must be the left
  // or the top one.
  std::tie(isHitTopLeft, isHitTopCenter, isHitTopRight) =
      Probe(Edge::Top, topLeft, topRight, kUp, CheckTopDistance);
  std::tie(isHitBottomLeft, isHitBottomCenter, isHitBottomRight) =
      Probe(Edge::Bottom, bottomLeft, bottomRight, kDown, CheckBottomDistance);
  std::tie(isHitRightTop, isHitRightCenter, isHitRightBottom) =
      Probe(Edge::Right, topRight, bottomRight, kRight, CheckRightDistance);
  std::tie(isHitLeftTop, isHitLeftCenter, isHitLeftBottom) =
      Probe(Edge::Left, topLeft, bottomLeft, kLeft, CheckLeftDistance);
}

std::tuple<bool, bool, bool> EdgeChecker::Probe(Edge edge, Vec2 min, Vec2 max, Vec2 direction,
                                                float distance) {
  const Vec2 outwards = direction.Rotated(GetObject().Angle());
  const auto probePoint = [&](Pos pos, Vec2 from, float slant) {
    const RayHit straight = Raycast(from, outwards, distance, groundLayerMask);
    // The middle point has no slant and casts one ray; the empty RayHit counts as no hit.
    const RayHit slanted = slant == 0
                               ? RayHit{}
                               : Raycast(from, varnok::GameUtil::V3RotateAround(outwards, slant),
                                         distance / kSlantCosine, groundLayerMask);
    // The slanted hit wins over the straight one. It is stored before the object's own collider is
    // ruled out, so GetHitInfo can return a collider while the point's flag is false.
    hintInfos_.at(static_cast<std::size_t>(edge)).at(static_cast<std::size_t>(pos)) =
        (slanted ? slanted : straight).collider;
    const auto isOther = [&](const RayHit& hit) { return hit && &hit.GetObject() != &GetObject(); };
    return isOther(straight) || isOther(slanted);
  };
  return {probePoint(Pos::Min, min, -kSlantDegrees), probePoint(Pos::Center, (min + max) / 2, 0),
          probePoint(Pos::Max, max, kSlantDegrees)};
}

}  // namespace quib
