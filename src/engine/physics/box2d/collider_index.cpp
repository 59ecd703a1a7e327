#include "engine/physics/box2d/collider_index.h"

#include "engine/physics/body.h"
#include "engine/physics/box2d/convert.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Keeps what lies exactly on an area's border among the results.
constexpr float kBorderMargin = 1e-3f;

b2AABB ToBox(const Rect& area) { return {ToBox2d(area.Min()), ToBox2d(area.Max())}; }

// The form in which the tree takes a function.
template <class Take>
struct Visitor {
  Take take;

  bool QueryCallback(int proxy) {
    take(proxy);
    return true;
  }
};

}  // namespace

void ColliderIndex::Place(Collider& collider) {
  const b2AABB box = ToBox(collider.Bounds());
  if (!box.IsValid()) {
    Remove(collider);
    return;
  }
  if (const auto [entry, isNew] = proxies_.try_emplace(collider.Id()); isNew) {
    entry->second = tree_.CreateProxy(box, &collider);
  } else {
    tree_.MoveProxy(entry->second, box, {0, 0});
  }
  if (collider.GetBody()) {
    onBodies_.try_emplace(collider.Id(), &collider);
  } else {
    onBodies_.erase(collider.Id());
  }
}

void ColliderIndex::Remove(const Collider& collider) {
  if (const auto entry = proxies_.extract(collider.Id())) tree_.DestroyProxy(entry.mapped());
  onBodies_.erase(collider.Id());
}

const std::vector<Collider*>& ColliderIndex::Near(const Rect& area, LayerMask layers) {
  found_.clear();
  const Rect reach = area.Grown(kBorderMargin);
  Visitor visitor{[&](int proxy) {
    auto* collider = static_cast<Collider*>(tree_.GetUserData(proxy));
    if (layers.Has(collider->GetObject().GetLayer()) && collider->Bounds().Overlaps(reach)) {
      found_.push_back(collider);
    }
  }};
  tree_.Query(&visitor, ToBox(reach));
  return found_;
}

}  // namespace engine
