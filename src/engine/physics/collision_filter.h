#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

// Says which colliders collide and trigger; at first all do. A switch holds from the very next
// physics step. Rays take no notice of it.
class CollisionFilter {
 public:
  void SetLayersCollide(Layer a, Layer b, bool collide);
  bool LayersCollide(Layer a, Layer b) const { return !ignored_.at(a.index).Has(b); }
  // Switching a pair on again leaves it to its layers.
  void SetPairCollides(const Collider& a, const Collider& b, bool collide);

  bool Allows(const Collider& a, const Collider& b) const;

 private:
  std::array<LayerMask, kLayerCount> ignored_{};
  std::vector<std::pair<Ref<const Collider>, Ref<const Collider>>> ignoredPairs_;
};

}  // namespace engine
