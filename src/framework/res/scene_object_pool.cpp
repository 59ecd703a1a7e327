/*
 * Reuses instances of templates by key. CreateObject prefers a parked object and otherwise
 * instantiates the template, attaching a Pooled that remembers the key and the fresh name and
 * placement. MyDestory finds that Pooled, deactivates the object and parks it under the pool's own
 * object until TakeParked hands it out, the longest parked first.
 */
#include "framework/res/scene_object_pool.h"

namespace quib {
namespace {

// Marks an object as the pool's, and goes with it.
struct Pooled : Component {
  Pooled(std::string poolKey, const Object& fresh)
      : key(std::move(poolKey)),
        name(fresh.name),
        position(fresh.LocalPosition()),
        angle(fresh.LocalAngle()),
        scale(fresh.LocalScale()) {}

  void Restore() {
    parked = false;
    GetObject().name = name;
    GetObject().SetLocalPosition(position);
    GetObject().SetLocalAngle(angle);
    GetObject().SetLocalScale(scale);
  }

  std::string key;
  std::string name;
  Vec2 position;
  float angle;
  Vec2 scale;
  bool parked = false;
};

}  // namespace

Ref<Object> SceneObjectPool::TakeParked(const std::string& key) {
  std::vector<Ref<Object>>& parked = unUseCache_[key];
  while (!parked.empty()) {
    Ref<Object> object = parked.front();
    parked.erase(parked.begin());
    // A parked Ref that has become null is dropped, and the search goes on.
    if (object) return object;
  }
  return nullptr;
}

Ref<Object> SceneObjectPool::CreateObject(const std::string& key, Object* parent) {
  Ref<Object> object = TakeParked(key);
  if (object) {
    object->SetParent(parent, Keep::Local);
    // The stored placement is local, so it is restored under the new parent.
    object->Require<Pooled>().Restore();
  } else if (const Asset<ObjectTemplate> prefab = getPrefab ? getPrefab(key) : nullptr) {
    object = Instantiate(*prefab, parent);
    object->Add<Pooled>(key, *object);
  }
  if (object) object->SetActive(true);
  return object;
}

void SceneObjectPool::MyDestory(const Ref<Object>& object) {
  if (!object) {
    LogWarning("No 'object:  ' null.");
    return;
  }
  const Ref<Pooled> pooled = object->Get<Pooled>();
  if (!pooled) {
    object->Destroy();
    return;
  }
  // A second return of the same object stops here; listed twice, it would go to two callers.
  if (std::exchange(pooled->parked, true)) return;
  // With the key "coin" and the name "Gold" this gives "[coin]-Gold"; Restore undoes it by setting
  // the stored name.
  object->name = "[" + pooled->key + "]-" + object->name;
  object->SetActive(false);
  object->SetParent(&GetObject(), Keep::Local);
  unUseCache_[pooled->key].push_back(object);
}

}  // namespace quib
