#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

// Finds colliders by place. A collider must be removed before it is destroyed.
class ColliderIndex {
 public:
  // Adds it, or takes note of its present bounds, body and kind.
  void Place(Collider& collider);
  void Remove(const Collider& collider);

  // The result lasts until the next call.
  const std::vector<Collider*>& Near(const Rect& area, LayerMask layers);
  // Near's triggers on any layer, but in an order of their own; few, so cheap to look among. The
  // result lasts until the next call.
  const std::vector<Collider*>& TriggersNear(const Rect& area);
  // Those that belong to a body, by id.
  const std::map<std::int64_t, Collider*>& OnBodies() const { return onBodies_; }

 private:
  struct Tree {
    b2DynamicTree tree;
    std::map<std::int64_t, int> proxies;

    void Place(Collider& collider, const b2AABB& box);
    void Remove(const Collider& collider);
    void Find(const Rect& area, LayerMask layers, std::vector<Collider*>& found);
  };
  // Triggers by the upright strips of the world that their bounds reach into: a level is long, and
  // few triggers share a strip. Those that would reach into very many are looked at every time.
  struct Strips {
    struct Span {
      std::int64_t first = 0;
      std::int64_t last = 0;
      bool operator==(const Span&) const = default;
    };
    struct Entry {
      Collider* collider = nullptr;
      // Its first strip, the one that reports it to a search that reaches that far.
      std::int64_t first = 0;
    };

    std::map<std::int64_t, std::pair<Collider*, Span>> placed;
    std::unordered_map<std::int64_t, std::vector<Entry>> strips;
    std::vector<Collider*> wide;

    static Span SpanOf(const Rect& area);
    static bool IsWide(const Span& span);
    void Place(Collider& collider, const Rect& bounds);
    void Remove(const Collider& collider);
    void Find(const Rect& area, std::vector<Collider*>& found) const;

   private:
    void Drop(Collider& collider, const Span& span);
  };

  Tree all_;
  Strips triggers_;
  std::map<std::int64_t, Collider*> onBodies_;
  std::vector<Collider*> found_;
  std::vector<Collider*> foundTriggers_;
};

}  // namespace engine
