/*
 * Keeps a record of what must not collide, as bits per layer and as a list of collider pairs, so
 * an empty filter allows everything. Allows passes two colliders only if neither record names
 * them.
 */
#include "engine/physics/collision_filter.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool IsPair(const auto& pair, const Collider& a, const Collider& b) {
  return (pair.first == &a && pair.second == &b) || (pair.first == &b && pair.second == &a);
}

}  // namespace

void CollisionFilter::SetLayersCollide(Layer a, Layer b, bool collide) {
  // Both rows are written, so LayersCollide gives the same answer whichever layer comes first.
  for (const auto& [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
    std::uint32_t& bits = ignored_.at(row.index).bits;
    const std::uint32_t bit = LayerMask::Of(column).bits;
    bits = collide ? bits & ~bit : bits | bit;
  }
}

void CollisionFilter::SetPairCollides(const Collider& a, const Collider& b, bool collide) {
  // Drops this pair in either order, so it is never listed twice, and clears out pairs whose
  // colliders are gone.
  std::erase_if(ignoredPairs_, [&](const auto& pair) {
    return !pair.first || !pair.second || IsPair(pair, a, b);
  });
  if (!collide) ignoredPairs_.emplace_back(&a, &b);
}

bool CollisionFilter::Allows(const Collider& a, const Collider& b) const {
  return LayersCollide(a.GetObject().GetLayer(), b.GetObject().GetLayer()) &&
         std::none_of(ignoredPairs_.begin(), ignoredPairs_.end(),
                      [&](const auto& pair) { return IsPair(pair, a, b); });
}

}  // namespace engine
