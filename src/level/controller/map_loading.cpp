// Builds a level's map, one part a frame.
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tilemap/map_object.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "framework/res/res.h"
#include "framework/util/component_helper.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

using GameDefine::EndFrame;

// Pairs the name the new object gets with the member of the level's record that holds its path, so
// one loop can build every entry.
struct MapPart {
  const char* name;
  std::string GameConfigLevel::* path;
};

// What is made after the collider, the hero and the background.
constexpr MapPart kLaterParts[] = {
    {"PhysicsLayer_body", &GameConfigLevel::bodyPrefabName},
    {"PhysicsLayer_ground", &GameConfigLevel::groundPrefabName},
    {"HideCave", &GameConfigLevel::HideCave},
    {"PhysicsLayer_trap", &GameConfigLevel::trapPrefabName},
    {"Monster", &GameConfigLevel::monsterPrefabName},
    {"PhysicsLayer_item", &GameConfigLevel::itemPrefabName},
};

// Only 1 and 2 select their own hero; any other index, such as 5, falls back to "Actors/Hero0".
std::string HeroPath() {
  const int hero = LoginRewardModel::inst().heroSelectIndex.Get();
  return "Actors/Hero" + std::to_string(hero == 1 || hero == 2 ? hero : 0);
}

// The edge is searched by name, so the map must already exist. A map without it stops the loading
// with an exception.
void MarkEdge(const char* name) {
  const Ref<Object> edge = Object::Find(name);
  if (!edge) throw MissingObject(name);
  ComponentHelper::SetTransformsLayer(*edge, LayerType::MapLimit);
}

// Removes every mark, not just the first: "Cave(Clone)(Clone)" becomes "Cave".
void DropCopyMarks(std::string& name) {
  constexpr std::string_view kMark = "(Clone)";
  for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark)) {
    name.erase(at, kMark.size());
  }
}

}  // namespace

Ref<TileMap> GameController::GetTiledMap() const {
  return mapPosType == MapPosType::MAIN ? mainTiledMap_ : subTiledMap_;
}

// An empty name gives null even if an unnamed object is in the table.
Ref<TmxObject> GameController::GetTiledObject(const std::string& name) const {
  const auto found = tiledObjects_.find(name);
  return name.empty() || found == tiledObjects_.end() ? nullptr : found->second;
}

void GameController::LoadMap(const Ref<Camera>& camera) {
  // Set before the request, because OnMapArrived uses it to choose which member receives the map.
  mapPosType = MapPosType::MAIN;
  Res::GetSingleton().CreateEntity(
      LevelConfig().sLevelPrefabName, nullptr, true,
      {this, [this, camera](const Ref<Object>& mapObject) { OnMapArrived(mapObject, camera); }},
      Res::GROUP_GAME);
}

void GameController::OnMapArrived(const Ref<Object>& mapObject, const Ref<Camera>& camera) {
  // Without a map there is no level to play, so the player is taken to the scene "Main".
  if (!mapObject) {
    Singleton<Scene>().Load("Main");
    return;
  }
  auto& map = mapObject->Require<TileMap>();
  // A map 30 high under a camera with a half height of 5 moves up by 20. If its top was level with
  // the top of the view, its bottom is now level with the bottom.
  if (camera) mapObject->Move(kUp * (map.WorldSize().y - 2 * camera->HalfHeight()));
  (mapPosType == MapPosType::MAIN ? mainTiledMap_ : subTiledMap_) = map;
  MarkEdge("LeftEdge");
  MarkEdge("RightEdge");
  SetTiledMap(map);
  StartRoutine(WaitForInit(mapObject));
  if (WinTool::IsShowing(WindowId::ENTER_LEVEL)) WinTool::CloseWindow(WindowId::ENTER_LEVEL);
}

void GameController::SetTiledMap(TileMap& map) {
  const LevelInfo* info = LevelManager::inst().GetLevelInfo(levelId_);
  tiledObjects_.clear();
  for (const auto& placed :
       ComponentHelper::GetComponentsInChildren<TmxObject>(map.GetObject(), false)) {
    // When several objects share a name, the first one found keeps the entry.
    tiledObjects_.try_emplace(placed->GetObject().name, placed);
    if (info && info->IsLevelItemGoted(placed->id)) placed->GetObject().Destroy();
  }
}

// The parts are made strictly one after another, each under the map's object, so GetTiledMap must
// already return the new map when this starts. mapObject is taken by value so that the reference
// lives on across the waits. isLoadMap is set last, after every part has been answered.
Routine GameController::WaitForInit(Ref<Object> mapObject) {
  const GameConfigLevel& level = LevelConfig();
  DropCopyMarks(mapObject->name);
  co_await LoadMapObject(level.mapColliderPrefabName, "MapCollider");
  co_await EndFrame;
  co_await LoadHero();
  co_await EndFrame;

  LogInfo(level.backgroundPrefabName);
  const auto atMapBottom = [this](Object& background) {
    // The offset is measured down from the map's origin at its top: with 20 rows the background
    // sits 20 tile sizes below it.
    const auto rows = static_cast<float>(GetTiledMap()->rows);
    background.SetLocalPosition(kDown * (GameDefine::TileBite * rows));
  };
  co_await LoadMapObject(level.backgroundPrefabName, "Background", {this, atMapBottom});
  co_await EndFrame;

  for (const MapPart& part : kLaterParts) {
    co_await LoadMapObject(level.*part.path, part.name);
    co_await EndFrame;
  }
  for (const Ref<ILoading>& loader : GetAllLoading(*mapObject)) {
    if (loader && !loader->IsDone()) co_await EndFrame;
  }
  co_await EndFrame;
  isLoadMap = true;
}

std::vector<Ref<ILoading>> GameController::GetAllLoading(const Object& obj) {
  return obj.GetAllBelow<ILoading>();
}

Routine GameController::LoadMapObject(std::string path, std::string name,
                                      Delegate<Object&> action) {
  // The loader would never answer for an empty path.
  if (path.empty()) co_return;
  // The strings are parameters by value because the routine still needs them after the caller's
  // temporaries may be gone.
  co_await CreatePart(Res::GetSingleton().worldPath + path, std::move(name), std::move(action));
}

// The start position from the record is relative to the map, since CreatePart makes the hero a
// child of it.
Routine GameController::LoadHero() {
  const auto atStart = [this](Object& hero) {
    hero.SetLocalPosition({LevelConfig().HeroPosX, LevelConfig().HeroPosY});
  };
  return CreatePart(HeroPath(), "Hero", {this, atStart});
}

Routine GameController::CreatePart(std::string path, std::string name, Delegate<Object&> action) {
  // The flag is shared between the callback and this routine, so it stays valid for whichever of
  // them lasts longer.
  const auto answered = std::make_shared<bool>(false);
  const auto onArrival = [answered, name, action](const Ref<Object>& part) {
    *answered = true;
    // The flag is set before this check, so a part that could not be made is skipped and does not
    // hold up the rest.
    if (!part) return;
    part->name = name;
    action(*part);
  };
  Res::GetSingleton().CreateEntity(path, GetTiledMap()->GetObject(), false, {this, onArrival},
                                   Res::GROUP_GAME);
  co_await Until{[&] { return *answered; }};
}

}  // namespace quib
