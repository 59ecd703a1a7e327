/*
 * Plays the whole game for a test through a playtest driver, with short cuts that write progress
 * straight into the game's models. The constructor and Restart both end in Start, which builds a
 * new driver, puts the overlaid tables in place before the game starts, and returns once the home
 * window is up. The options are kept, so each restart gets the same tables and hook.
 */
#include "tests/support/test_game.h"

#include "data/config/game_config.h"
#include "data/links.h"
#include "data/player/char_model.h"
#include "data/progress/level_manager.h"
#include "engine/resources/resources.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/defs/game_define.h"
#include "level/controller/game_controller.h"
#include "outside/local/house_ads.h"
#include "services/ads/ad_tool.h"

namespace quib {

const char* const TestGame::kShortCourse =
    "|   H              \n"
    "|##################";

TestGame::TestGame(TestGameOptions options) : options_(std::move(options)) {
  if (options_.sketches.empty() && !options_.realLevels) {
    for (const int id : {1, 2, 3, 4, 5, 101, 102, 103}) options_.sketches[id] = kShortCourse;
  }
  Start(VirtualClock::kDefaultStart);
}

void TestGame::Restart(double secondsAway) {
  // Read before Start replaces the driver and its clock. At 1000 with 60 seconds away, the new
  // game starts at 1060.
  const double now = Driver().Clock().Now();
  Driver().Quit();
  Start(now + secondsAway);
}

void TestGame::Start(double now) {
  const auto prepare = [this] {
    RecordEvents(*this, events);
    Singleton<Resources>().Provide<TextAsset>(
        "Data/GameConfig",
        std::make_shared<TextAsset>(OverlaidTables(options_.tables, options_.sketches)));
    // Comes last, so the hook finds the tables provided and events already being recorded.
    if (options_.beforeStart) options_.beforeStart();
  };
  // The fixture's own folder lasts across restarts, which is how saved progress carries over.
  driver_.emplace(playtest::Options{
      .dataFolder = options_.dataFolder.empty() ? dataFolder_.Path() : options_.dataFolder,
      .now = now,
      .beforeStart = prepare});
  playtest::AwaitWindow(Driver(), WindowId::HOME);
  // The game's own rules of where to show an ad are what the tests look at, not the network's.
  Singleton<outside::HouseAds>().SetPacing({});
}

void TestGame::CompleteLevelsUpTo(int levelId, bool skipTutorials) {
  CharModel::inst().IsShowedStory.Set(true);
  for (const GameConfigLevel& level : GameConfig::getConfig().levels) {
    const int id = static_cast<int>(level.nId);
    // Skips rather than stops, so the rows need no order. With levels 1 to 5 and 101 to 103, a
    // levelId of 102 completes 1 to 5, 101 and 102.
    if (id > levelId) continue;
    LevelManager::inst().SetLevelComplete(id);
    LevelManager::inst().SetLevelFirstRewardGot(id);
  }
  if (!skipTutorials) return;
  for (const auto& tutorial : GameConfig::getConfig().tutorials) {
    DataLinks::Get().finishTutorial(static_cast<int>(tutorial.nId));
  }
}

void TestGame::UnlockAds() {
  AdTool& ads = AdTool::inst();
  ads.UnlockAd();
  ads.UnlockRewardAd();
  ads.RequestDefault("test");
  WaitUntil([&] { return ads.IsNormalAvaiable() && ads.IsRewardAvaiable(); });
}

void TestGame::SetCount(ItemId item, int count) {
  // Only the difference is booked: from 3 to 5 adds 2, from 5 to 3 uses 2, and an equal count
  // calls neither.
  const int more = count - Count(item);
  if (more > 0) CharModel::inst().AddItemCnt(item, more, "test");
  if (more < 0) CharModel::inst().UseItem(item, -more, "test");
}

void TestGame::GoToLobby() {
  CharModel::inst().IsShowedStory.Set(true);
  GameDefine::Switches().IsPoppuLoginReward = true;
  Run("tap HOME btnPlay \n closead \n until LOBBY");
}

void TestGame::WinLevel() {
  Run("until GAME");
  GameController& controller = GameController::GetSingleton();
  // The window can be up before the level has started, and the win is meant for a started one.
  WaitUntil([&] { return controller.isLevelStart; });
  controller.SetGameWin();
  controller.GameWin();
  // What shows right after GameWin decides: if COMPLETE is not up by then, the first reward must
  // come in time, or the script throws.
  Run(Shows(WindowId::COMPLETE) ? "until COMPLETE" : "until FIRST_REWARD");
}

bool TestGame::ShowsAd() { return Singleton<outside::HouseAds>().Card() != nullptr; }

int TestGame::Count(ItemId item) { return CharModel::inst().GetItemCnt(item); }

std::string TestGame::Text(WindowId id, std::string_view path) {
  const Ref<Widget> widget = playtest::FindWidget(id, path);
  // The path must lead to a Panel or a Label.
  if (const Ref<Panel> panel = widget.As<Panel>()) return panel->Title();
  return widget.As<Label>()->Text();
}

}  // namespace quib
