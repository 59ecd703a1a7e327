#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object_template.h"
#include "framework/assets/asset_names.h"
#include "framework/engine_names.h"

namespace engine {
class Graph;
}

namespace quib {

// The object templates that are used often, kept loaded by name for the whole run.
class AssetCache : public Tracked, public AssetNames {
 public:
  static AssetCache& inst() { return Singleton<AssetCache>(); }

  // Loads the effects and actors of the start-up list; progress, from 0 to 1, is reported only when
  // they load one by one (`isAsync`). A later call completes at once, even while the first is busy.
  void Preload(Action onLoadComplete, Delegate<float> onLoadProgress, bool isAsync = true);
  // Loads, one by one, every world's maps and chests that are not cached yet.
  Routine WaitPreloadPrefabsInLobby(Action onComplete);
  // Loads any template. `isNeedInstance` warms up one that was cached already.
  void CachePrefab(const std::string& name, bool isNeedInstance, bool needCache,
                   Delegate<Asset<ObjectTemplate>> onComplete);
  void Release();

  // These give null for a name that is not cached or did not load.
  Asset<ObjectTemplate> GetPrefabs(std::string_view name) const;
  Ref<Object> InstantiatePrefab(std::string_view name) const;
  // An instance that the graph hosts. With `isCleanParent` one unit of it fills the graph.
  Ref<Object> CreateObjToUI(std::string_view name, Graph& graph, Vec2 scaleValue = {1, 1},
                            bool isCleanParent = false) const;
  // An instance of the world's own template or else of the common one. The world defaults to Res's.
  Ref<Object> CreateWorldPrefab(const std::string& resPath,
                                const std::string& worldPath = "") const;

  // The start-up preload has begun.
  bool hasCached = false;

 private:
  Routine PreloadOneByOne(Action onComplete, Delegate<float> onProgress);
  void PreloadAllAtOnce(const Action& onComplete);
  // Asks for a template and stores the answer, also an empty one, before calling `then`.
  void Request(const std::string& name, Action then = {});
  Routine Load(std::string name);
  void WarmUp(std::string_view name) const;

  std::map<std::string, Asset<ObjectTemplate>, std::less<>> prefabs_;
};

}  // namespace quib
