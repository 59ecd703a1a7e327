/*
 * Looks at the running game's windows, widgets and models, and acts on it by posting touches and
 * running frames. The queries read the state of the moment and run no frame; the functions that
 * take a Playtest may advance the game through it. A script step usually gets a stage position
 * from AwaitWidget and passes it to TapAt. Windows are looked up again by id at every check,
 * because the frames in between can change what is on the stage.
 */
#include "tools/playtest/player.h"

#include <fmt/format.h>

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "engine/host/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/stage.h"
#include "framework/res/res.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "outside/local/house_ads.h"
#include "tools/playtest/playtest.h"

namespace playtest {
namespace {

using namespace quib;

constexpr double kWidgetPatience = 10;
// Long enough for a physics step to see the touch.
constexpr double kTapSeconds = 0.05;
// A script's first level is entered in this frame, however long the start-up took, so that a change
// to the loading screen breaks no route.
constexpr std::int64_t kLevelEntryFrame = 360;

// An empty stage counts as still starting, since any_of is false for no windows. Overlays and the
// PRELOAD window do not count as a screen, and the cloud must be gone too.
bool HasStartedUp() {
  const auto isScreen = [](const Ref<WindowExtend>& window) {
    return !window->windowInfo().canOverlay && window->windowId() != WindowId::PRELOAD;
  };
  const auto windows = ShownWindows();
  return std::any_of(windows.begin(), windows.end(), isScreen) &&
         !ShownWindow(WindowId::CLOUD_EFFECT);
}

// Keys are the item types' numbers as text. Zero counts are left out, while negative ones stay in,
// so that they show.
Value Inventory() {
  Value items = Value::Table();
  if (!GameConfig::IsLoaded()) return items;
  for (const Enumerator& type : Enumerators<ItemType>()) {
    const int count = CharModel::inst().GetItemCnt(type.value);
    if (count != 0) items.Set(std::to_string(type.value), count);
  }
  return items;
}

Value HeroInLevel() {
  const auto hero = HeroData::This();
  if (!hero) return {};
  const Vec2 position = hero->GetObject().Position();
  return Value::Table(
      {{"x", position.x}, {"y", position.y}, {"state", EnumName(hero->heroState())}});
}

}  // namespace

std::vector<Ref<WindowExtend>> ShownWindows() {
  std::vector<Ref<WindowExtend>> shown;
  for (const Ref<Window>& window : Singleton<Stage>().Windows()) {
    if (const auto own = window.As<WindowExtend>()) shown.push_back(own);
  }
  return shown;
}

Ref<WindowExtend> ShownWindow(WindowId id) {
  Ref<WindowExtend> foremost;
  // The list runs from back to front, so the last match wins: of two with this id at places 0 and
  // 2, the one at 2 is returned.
  for (const Ref<WindowExtend>& window : ShownWindows()) {
    if (window->windowId() == id) foremost = window;
  }
  return foremost;
}

// The cloud is exempt from the test for the cloud; otherwise waiting for CLOUD_EFFECT itself could
// never succeed.
bool IsUp(WindowId id) {
  return ShownWindow(id) && !WindowManager::IsOpening(id) && !WindowManager::IsClosing(id) &&
         (id == WindowId::CLOUD_EFFECT || !ShownWindow(WindowId::CLOUD_EFFECT));
}

void AwaitWindow(Playtest& game, WindowId id, double seconds) {
  game.WaitUntil([id] { return IsUp(id); }, seconds, EnumName(id));
}

Ref<Widget> FindWidget(WindowId id, std::string_view path) {
  const Ref<WindowExtend> window = ShownWindow(id);
  return window && window->ContentPane() ? window->ContentPane()->FindChild(path) : nullptr;
}

Vec2 CentreOf(const Widget& widget) { return widget.LocalToStage(widget.Size() / 2); }

bool IsWithinReach(const Widget& widget) {
  const Vec2 centre = CentreOf(widget);
  if (Singleton<Input>().IsCapturedAt(centre)) return false;
  const Ref<Widget> hit = Singleton<Stage>().WidgetAt(centre);
  // The touch may land on a descendant, such as a picture inside a button, so the search climbs
  // from the hit to its parents.
  for (const Widget* above = hit.Get(); above; above = above->Parent()) {
    if (above == &widget) return true;
  }
  // A button's picture or title takes no touch itself, but is a fair way to name the button.
  for (const Widget* part = &widget; part && part->Showing(); part = part->Parent()) {
    // Here the hit is the widget or one of its ancestors. It counts only if it is a button; a
    // plain panel behind a label would take the touch without the label being meant. With no hit
    // at all, nothing matches.
    if (part == hit.Get()) return static_cast<bool>(hit.As<Button>());
  }
  return false;
}

Vec2 AwaitWidget(Playtest& game, WindowId id, std::string_view path) {
  Ref<Widget> widget;
  const auto reachable = [&] {
    widget = FindWidget(id, path);
    return widget && IsUp(id) && IsWithinReach(*widget);
  };
  game.WaitUntil(reachable, kWidgetPatience, fmt::format("{} of {}", path, EnumName(id)));
  // WaitUntil returns only once the condition has held, so the widget is not null and its centre
  // is that of the current frame.
  return CentreOf(*widget);
}

void TapAt(Playtest& game, Vec2 position) {
  Singleton<Input>().PostTouch({Touch::kMouse, TouchPhase::Began, position});
  // Both phases need frames of their own. At 60 frames a second the touch stays down for 3 frames,
  // and the last RunFrame lets the game handle the release.
  game.Wait(kTapSeconds);
  Singleton<Input>().PostTouch({Touch::kMouse, TouchPhase::Ended, position});
  game.RunFrame();
}

void CloseAd(Playtest& game) {
  constexpr double kMoment = 0.1;
  const auto& ads = Singleton<outside::HouseAds>();
  // It waits once before the first look, so that an ad just asked for can put up its card. The
  // test for quitting is needed because Wait runs no frames after a quit, and the loop would then
  // never end.
  do {
    game.Wait(kMoment);
  } while (ads.Card() && !ads.Card()->Closable() && !Engine::Current().QuitRequested());
  if (!ads.Card()) return;
  TapAt(game, ads.Card()->CloseButton().Centre());
  game.Wait(kMoment);
}

void EnterLevel(Playtest& game, int levelId) {
  game.WaitUntil([] { return HasStartedUp() && Time().frame >= kLevelEntryFrame; }, kWindowPatience,
                 "the start-up");
  const GameConfigLevel* level = LevelCfgManager::inst().GetLevelConfig(levelId);
  if (!level) throw Failure("no such level");

  GameController& controller = GameController::GetSingleton();
  // Passed on as a callback, so it holds the level by pointer and the controller singleton by
  // reference, neither of which is local to this function.
  const auto underTheCloud = [&controller, level] {
    WindowManager::CloseAllWindowWithout({WindowId::CLOUD_EFFECT});
    controller.WorldType = static_cast<GameConfigWorld::WORLD>(level->nWorldId);
    Res::GetSingleton().worldPath = GameConfig::GetWorldResPath(level->nWorldId);
    controller.PreloadLevel(level->nWorldId, level->nWorldLevel, false, {});
  };
  WinTool::ChangeWindow(WindowId::NONE, WindowId::LOADGAME, {&controller, underTheCloud});
  // ShownWindow and not IsUp, which would stay false for as long as the cloud covers the loading
  // screen.
  game.WaitUntil([] { return ShownWindow(WindowId::LOADGAME) != nullptr; }, kWindowPatience,
                 "the level's loading screen");
  game.WaitUntil([&] { return controller.isLevelStart; }, kWindowPatience, "the level's start");
}

Value GameState() {
  Value windows = Value::List();
  for (const Ref<WindowExtend>& window : ShownWindows()) {
    windows.Append(EnumName(window->windowId()));
  }
  // The model is asked only once the configuration is loaded. Before that, and with no run, the
  // level, lives and stars are 0.
  const GAME_LEVEL_DATA* run = GameConfig::IsLoaded() ? GameModel::inst().levelData() : nullptr;
  return Value::Table({{"scene", Singleton<Scene>().Name()},
                       {"windows", windows},
                       {"items", Inventory()},
                       {"levelId", run ? run->level : 0},
                       {"lives", run ? run->life : 0},
                       {"stars", run ? run->stars : 0},
                       {"hero", HeroInLevel()}});
}

}  // namespace playtest
