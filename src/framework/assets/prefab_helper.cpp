/*
 * Places objects and template instances in the scene tree. The AddObjToParent overloads do the
 * placing for the other two functions; setPrefebOnParent gets its template from AssetCache and so
 * may answer later, through its callback. ReplaceObjToParent swaps one object for another.
 */
#include "framework/assets/prefab_helper.h"

#include "framework/assets/asset_cache.h"
#include "framework/util/component_helper.h"

namespace quib::PrefabHelper {

Ref<Object> AddObjToParent(const Ref<Object>& obj, Object* parent, bool clearPrefabParam,
                           bool isNeedInstantiate) {
  if (!obj) return nullptr;
  Object& placed = isNeedInstantiate ? Instantiate(*obj, parent) : *obj;
  if (!isNeedInstantiate) placed.SetParent(parent, Keep::World);
  // Has to follow SetParent: keeping the world place rewrites the local placement, which would
  // undo an earlier reset.
  if (clearPrefabParam) ComponentHelper::ClearPlacement(placed);
  return placed;
}

Ref<Object> AddObjToParent(const Asset<ObjectTemplate>& prefab, Object* parent,
                           bool clearPrefabParam) {
  if (!prefab) return nullptr;
  Object& placed = Instantiate(*prefab, parent);
  if (clearPrefabParam) ComponentHelper::ClearPlacement(placed);
  return placed;
}

void setPrefebOnParent(const std::string& path, const Ref<Object>& parent,
                       const Delegate<Ref<Object>>& onComplete, bool clearPrefabParam,
                       bool needCache) {
  AssetCache& cache = AssetCache::inst();
  if (path.empty() || cache.GetPrefabs(path)) {
    onComplete(
        AddObjToParent(cache.InstantiatePrefab(path), parent.Get(), clearPrefabParam, false));
    return;
  }
  // Noted now, because by the time of the answer a null parent could mean either none given or one
  // destroyed.
  const bool hadParent = static_cast<bool>(parent);
  cache.CachePrefab(path, false, needCache, Unowned([=](const Asset<ObjectTemplate>& prefab) {
                      if (hadParent && !parent) {
                        onComplete(nullptr);
                      } else if (needCache) {
                        // Once the template is cached, this second round takes the branch above.
                        // Passing false for needCache bounds it after a failed load: the next
                        // answer goes to onComplete and no third round starts.
                        setPrefebOnParent(path, parent, onComplete, clearPrefabParam, false);
                      } else {
                        onComplete(AddObjToParent(prefab, parent.Get(), clearPrefabParam));
                      }
                    }));
}

Ref<Object> ReplaceObjToParent(const Ref<Object>& obj, Object& parent, bool isNeedInstantiate) {
  // `parent` is the object being replaced, so the new one goes beside it, where equal local values
  // mean the same place.
  Ref<Object> placed = AddObjToParent(obj, parent.Parent(), false, isNeedInstantiate);
  if (!placed) return nullptr;
  placed->name = parent.name;
  placed->SetLocalPosition(parent.LocalPosition());
  placed->SetLocalZ(parent.LocalZ());
  placed->SetLocalAngle(parent.LocalAngle());
  placed->SetLocalScale(parent.LocalScale());
  // Last, since the name and placement above are read from it.
  parent.Destroy();
  return placed;
}

}  // namespace quib::PrefabHelper
