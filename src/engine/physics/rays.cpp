/*
 * Casts rays in two stages: the index picks colliders whose bounds meet the ray's box, and
 * Shape::Cast then tests each exactly. Raycast keeps the best hit as it goes, while RaycastAll
 * collects and sorts; both rank by ComesBefore, so the index's order does not matter.
 */
#include <algorithm>
#include <tuple>

#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kLongestRay = 1e4f;

bool ComesBefore(const RayHit& a, const RayHit& b) {
  const auto rank = [](const RayHit& hit) {
    // False sorts before true, so a solid collider wins a tie over a trigger, and then the lower
    // id wins.
    return std::tuple(hit.distance, hit.collider->IsTrigger(), hit.collider->Id());
  };
  return rank(a) < rank(b);
}

void ForEachHit(Vec2 origin, Vec2 direction, float length, LayerMask layers, auto take) {
  direction = direction.Normalized();
  length = std::min(length, kLongestRay);
  const Vec2 span = direction * length;
  // Also turns away coordinates that are infinite or not a number.
  if (length <= 0 || span == Vec2{} || !std::isfinite((origin + span).Length())) return;

  const Rect area = Rect::Around(origin + span / 2, {std::abs(span.x), std::abs(span.y)});
  // The list lasts only until the next CollidersNear call, so `take` must not cast rays itself.
  for (Collider* collider : Singleton<Physics>().CollidersNear(area, layers)) {
    if (const auto crossing = collider->WorldShape().Cast(origin, direction, length)) {
      const Vec2 point = origin + direction * crossing->distance;
      take(RayHit{collider, point, crossing->normal, crossing->distance});
    }
  }
}

}  // namespace

RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  RayHit first;
  ForEachHit(origin, direction, length, layers, [&](RayHit hit) {
    if (!first || ComesBefore(hit, first)) first = std::move(hit);
  });
  return first;
}

RayHit Linecast(Vec2 from, Vec2 to, LayerMask layers) {
  return Raycast(from, to - from, Distance(from, to), layers);
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
  std::vector<RayHit> hits;
  ForEachHit(origin, direction, length, layers,
             [&](RayHit hit) { hits.push_back(std::move(hit)); });
  std::sort(hits.begin(), hits.end(), ComesBefore);
  return hits;
}

}  // namespace engine
