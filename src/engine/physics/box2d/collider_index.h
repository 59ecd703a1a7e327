#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// Finds colliders by place. A collider must be removed before it is destroyed.
class ColliderIndex {
 public:
  // Adds it, or takes note of its present bounds and body.
  void Place(Collider& collider);
  void Remove(const Collider& collider);

  // The result lasts until the next call.
  const std::vector<Collider*>& Near(const Rect& area, LayerMask layers);
  // Those that belong to a body, by id.
  const std::map<std::int64_t, Collider*>& OnBodies() const { return onBodies_; }

 private:
  b2DynamicTree tree_;
  std::map<std::int64_t, int> proxies_;
  std::map<std::int64_t, Collider*> onBodies_;
  std::vector<Collider*> found_;
};

}  // namespace engine
