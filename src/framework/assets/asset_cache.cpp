/*
 * Loads object templates through Res into one map, keyed by name, and makes instances from that
 * map. Preload fills it from a fixed list, either one after another in a routine or with all
 * requests at once; the lobby routine adds the worlds' own templates. The getters and the methods
 * that make instances only look into the map and never load, so a name has to be cached before
 * they can give anything but null.
 */
#include "framework/assets/asset_cache.h"

#include "engine/widgets/graph.h"
#include "framework/core/core.h"
#include "framework/res/res.h"
#include "framework/wiring.h"

namespace quib {
namespace {

struct Preloaded {
  const char* name;
  // Makes one throw-away instance, so that the first real one finds all its parts loaded.
  bool warmUp = false;
};

constexpr Preloaded DIC_PREFAB_NAME[] = {
    {AssetNames::PREFAB_EFF_LEVEL_WIN_YANHUA},
    {AssetNames::PREFAB_EFF_HERO_RUNFOG_GreenField},
    {AssetNames::PREFAB_EFF_HERO_RUNFOG_Snow},
    {AssetNames::PREFAB_EFF_HERO_RUNFOG_Sand},
    {AssetNames::PREFAB_EFF_HERO_USE_BULLET_BAG},
    {AssetNames::PREFAB_EFF_HERO_ITEM_LIFE},
    {AssetNames::PREFAB_EFF_HERO_ITEM_INVINCIBLE},
    {AssetNames::PREFAB_EFF_HERO_LANDFOG},
    {AssetNames::PREFAB_EFF_HERO_JUMPFOG},
    {AssetNames::PREFAB_EFF_LEVELPOINT},
    {AssetNames::PREFAB_EFF_KILLMONSTER},
    {AssetNames::PREFAB_EFF_SKULLFIRE},
    {AssetNames::PREFAB_EFF_CANNONBALLFIRE},
    {AssetNames::PREFAB_EFF_KILLMONSTER2},
    {AssetNames::PREFAB_ACTOR_HERO_HOME},
    {AssetNames::PREFAB_ACTOR_YEZHU_HOME},
    {AssetNames::PREFAB_EFF_GAME_WIN_LIGHT},
    {AssetNames::PREFAB_EFF_FIRSTREWARD_BG},
    {AssetNames::PREFAB_EFF_GAME_WIN_STAR1},
    {AssetNames::PREFAB_EFF_GAME_WIN_STAR2},
    {AssetNames::PREFAB_EFF_GAME_WIN_STAR3},
    {AssetNames::PREFAB_EFF_FIRSTREWARD},
    {AssetNames::PREFAB_EFF_SHOP_TITLE_GEM},
    {AssetNames::PREFAB_EFF_SHOP_TITLE_ITEM},
    {AssetNames::PREFAB_EFF_SHOP_TITLE_VITALITY},
    {AssetNames::PREFAB_EFF_SHOP_TITLE_LEFT},
    {AssetNames::PREFAB_EFF_SHOP_TITLE_RIGHT},
    {AssetNames::PREFAB_EFF_LOGO_GRASS_1},
    {AssetNames::PREFAB_EFF_LOGO_GRASS_2},
    {AssetNames::PREFAB_EFF_LOGO_GRASS_3},
    {AssetNames::PREFAB_EFF_LOGO_MONSTER},
    {AssetNames::PREFAB_EFF_CHEST_OPEN},
    {AssetNames::PREFAB_EFF_BLOCK},
};

constexpr const char* kWorldPrefabs[] = {"map", "map_Low", "Chest/chest1", "Chest/chest2",
                                         "Chest/chest3"};

}  // namespace

void AssetCache::Preload(Action onLoadComplete, Delegate<float> onLoadProgress, bool isAsync) {
  // The exchange sets the flag and gives its former value in one step, before any loading, so even
  // a call made from a loading callback cannot start a second round.
  if (std::exchange(hasCached, true)) {
    onLoadComplete();
    return;
  }
  Release();
  if (isAsync) {
    Core::inst().StartRoutine(
        PreloadOneByOne(std::move(onLoadComplete), std::move(onLoadProgress)));
  } else {
    PreloadAllAtOnce(onLoadComplete);
  }
}

Routine AssetCache::PreloadOneByOne(Action onComplete, Delegate<float> onProgress) {
  float loaded = 0;
  for (const Preloaded& entry : DIC_PREFAB_NAME) {
    co_await Load(entry.name);
    if (entry.warmUp) WarmUp(entry.name);
    // `loaded` is a float, so this is no integer division: with 33 entries the first report is
    // 1/33, about 0.03, and the last is 1. A template that failed to load counts as well.
    onProgress(++loaded / std::size(DIC_PREFAB_NAME));
  }
  onComplete();
}

void AssetCache::PreloadAllAtOnce(const Action& onComplete) {
  // Shared by all the callbacks and set to the full number before the first request, so onComplete
  // runs only at the last answer, even if some answers come at once.
  const auto missing = std::make_shared<std::size_t>(std::size(DIC_PREFAB_NAME));
  for (const Preloaded& entry : DIC_PREFAB_NAME) {
    Request(entry.name, {this, [=, this] {
                           if (entry.warmUp) WarmUp(entry.name);
                           if (--*missing == 0) onComplete();
                         }});
  }
}

Routine AssetCache::WaitPreloadPrefabsInLobby(Action onComplete) {
  for (const std::string& world : FrameworkWiring::Get().worldRootPaths()) {
    // Joined without a separator, so each root has to bring its own final slash: "Worlds/A/" gives
    // "Worlds/A/Chest/chest1".
    for (const char* prefab : kWorldPrefabs) co_await Load(world + prefab);
  }
  onComplete();
}

void AssetCache::Request(const std::string& name, Action then) {
  const auto store = [this, name, then = std::move(then)](Asset<ObjectTemplate> prefab) {
    // An empty answer has to be stored too: Load waits for the name to appear and would never end
    // after a failed load. An entry that is already there is kept.
    prefabs_.try_emplace(name, std::move(prefab));
    then();
  };
  Res::GetSingleton().LoadAsync<ObjectTemplate>(name, {this, store}, Res::GROUP_COMMON);
}

Routine AssetCache::Load(std::string name) {
  if (!prefabs_.contains(name)) Request(name);
  while (!prefabs_.contains(name)) co_await NextFrame{};
}

void AssetCache::CachePrefab(const std::string& name, bool isNeedInstance, bool needCache,
                             Delegate<Asset<ObjectTemplate>> onComplete) {
  const auto loaded = [=, this, onComplete = std::move(onComplete)](Asset<ObjectTemplate> prefab) {
    // WarmUp finds the template through the map, so it has no effect on one that only the next
    // line stores.
    if (prefab && isNeedInstance) WarmUp(name);
    if (prefab && needCache) prefabs_.try_emplace(name, prefab);
    onComplete(std::move(prefab));
  };
  Res::GetSingleton().LoadAsync<ObjectTemplate>(name, {this, loaded}, Res::GROUP_COMMON);
}

void AssetCache::WarmUp(std::string_view name) const {
  const Ref<Object> instance = InstantiatePrefab(name);
  if (!instance) return;
  // Scaled to nothing so that it does not show during its short life of about a frame.
  instance->SetLocalScale({0, 0});
  instance->DestroyAfter(Time().delta);
}

void AssetCache::Release() {
  // Emptied first, so that the cache's own handles do not keep templates in use when the unused
  // resources are released.
  prefabs_.clear();
  Singleton<Resources>().ReleaseUnused();
}

Asset<ObjectTemplate> AssetCache::GetPrefabs(std::string_view name) const {
  const auto found = prefabs_.find(name);
  return found == prefabs_.end() ? nullptr : found->second;
}

Ref<Object> AssetCache::InstantiatePrefab(std::string_view name) const {
  const Asset<ObjectTemplate> prefab = GetPrefabs(name);
  return prefab ? &Instantiate(*prefab) : nullptr;
}

Ref<Object> AssetCache::CreateObjToUI(std::string_view name, Graph& graph, Vec2 scaleValue,
                                      bool isCleanParent) const {
  Ref<Object> instance = InstantiatePrefab(name);
  if (!instance) return nullptr;
  graph.Host(instance, scaleValue);
  if (isCleanParent) {
    instance->SetLocalPosition({});
    instance->SetLocalScale(graph.Size() * graph.scale);
  }
  return instance;
}

Ref<Object> AssetCache::CreateWorldPrefab(const std::string& resPath,
                                          const std::string& worldPath) const {
  // The parts are joined as they are: "Worlds/A/" and "map" look for "Worlds/A/map", and without
  // such an entry for "Worlds/Common/map".
  const std::string own = (worldPath.empty() ? Res::GetSingleton().worldPath : worldPath) + resPath;
  return InstantiatePrefab(prefabs_.contains(own) ? own : WORLD_COMMON_PATH + resPath);
}

}  // namespace quib
