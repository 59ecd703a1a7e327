/*
 * Starts one level straight from a sketch, without the home window or lobby, and lets a test steer
 * the hero by pad messages. The constructor puts frame rate, listeners, object pool, world and
 * lives in place before it loads the scene that uses them, then runs frames until the level has
 * begun. The helpers reach that one running level through the game's singletons, so many of them
 * are static.
 */
#include "tests/support/test_level.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/config/game_config.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/scene/scene.h"
#include "engine/tilemap/map_object.h"
#include "framework/assets/asset_cache.h"
#include "framework/res/res.h"
#include "framework/res/scene_object_pool.h"
#include "framework/save/quality.h"
#include "level/controller/game_controller.h"

namespace quib {
namespace {

using GameDefine::TileBite;

// Long enough for the map's objects to load their templates, as under the loading screen.
constexpr float kLoadingSeconds = 1.5f;

Vec2 BottomLeft() { return GameController::GetSingleton().GetTiledMap()->WorldArea().Min(); }

}  // namespace

// The sketch is filed under the same id as the single level row, which is how the two find each
// other.
TestLevel::TestLevel(std::string_view sketch, TestLevelOptions options)
    : TestData(fmt::format("levels {{ nId: {} nLevelTime: 300 nBulletId: 1 }}", options.id), {},
               {{options.id, std::string(sketch)}}) {
  Quality::Set(options.rate);
  // At a rate of 50 a frame lasts 0.02 s. Set before the first Run, which divides by it.
  frameSeconds = 1 / static_cast<float>(GameDefine::FrameRateDic(options.rate));
  Message::AddListener(MsgType::ITEM_COLLECT,
                       {this, [this](const ItemCollectInfo& item) { collected.push_back(item); }});
  Message::AddListener(MsgType::KILL_SOMEONE, {this, [this](const MsgKillSomeOne& kill) {
                                                 // The hero is looked up when a message arrives,
                                                 // since there is none yet when the listener is
                                                 // added.
                                                 if (kill.m_defender == &HeroObject()) {
                                                   hits.push_back(kill.m_deathType);
                                                 }
                                               }});
  AssetCache::inst().Preload({}, {}, false);
  SceneObjectPool::GetSingleton().getPrefab = [](const std::string& key) {
    return LoadAsset<ObjectTemplate>(key);
  };

  // The id holds world and level: with a mask of 100, 203 would be level 3 of world 2.
  const int world = options.id / GameDefine::LEVEL_ID_MASK;
  GameController& controller = GameController::GetSingleton();
  controller.WorldType = static_cast<GameConfigWorld::WORLD>(world);
  Res::GetSingleton().worldPath = GameConfig::GetWorldResPath(world);
  for (const int item : options.takenItems)
    LevelManager::inst().SetLevelItem(options.id, item, true);
  controller.PreloadLevel(world, options.id % GameDefine::LEVEL_ID_MASK, false, {});
  GameModel::inst().SetCurCharLife(options.lives);
  Singleton<Scene>().Load("Game");
  // Without a map there is no hero either, so this throws after 10 seconds instead of letting the
  // helpers run into that.
  if (!RunUntil([&] { return controller.isLoadMap; })) throw MissingObject("the sketched map");
  Run(kLoadingSeconds);
  controller.CheckGameStart();
  RunFrames(2);
}

void TestLevel::Down(MsgSubType key) {
  // Behind a real press of the pad there is a key or a finger, which keeps the hero from resting.
  Singleton<Input>().PostKey(Key::X, true);
  // Released at once: the key only counts as a press, and the move itself comes from the message
  // below.
  Singleton<Input>().PostKey(Key::X, false);
  Message::Send(MsgType::GAME_PAD_KEY_DOWN, key);
}

void TestLevel::Hold(MsgSubType key, float seconds) {
  Down(key);
  Run(seconds);
  Up(key);
}

// One frame's time rounds to exactly one frame between Down and Up.
void TestLevel::Tap(MsgSubType key) { Hold(key, frameSeconds); }

int TestLevel::Lives() { return GameModel::inst().CurCharLife(); }

Vec2 TestLevel::TileOf(const Object& object) {
  // With tiles of 0.5, an object 1.5 right of the corner and 0.5 above it is at (3, 1). PutHeroAt
  // goes the other way.
  return (object.Position() - BottomLeft()) / TileBite;
}

void TestLevel::PutHeroAt(Vec2 tile) {
  HeroObject().SetPosition(BottomLeft() + tile * TileBite);
  // Otherwise the movement from before could carry on from the new place.
  Movement().stop(true);
}

Object& TestLevel::Map() { return GameController::GetSingleton().GetTiledMap()->GetObject(); }

void TestLevel::Leave() {
  Res::GetSingleton().DestroyEntityGroup(Res::GROUP_GAME);
  Res::GetSingleton().DestroyGroup(Res::GROUP_GAME);
  Singleton<Scene>().Load("LoadGame");
  RunFrames(2);
}

void TestLevel::Shot(const std::string& path) {
  // The software display needs no window, and the test's engine has none.
  Display(DisplayKind::Software).TakeSnapshot().SavePng(path);
}

int TestLevel::Collected(ItemType type) const {
  const auto isKind = [&](const ItemCollectInfo& item) { return item.itemType == type; };
  return static_cast<int>(std::count_if(collected.begin(), collected.end(), isKind));
}

}  // namespace quib
