#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/config/cfg_managers.h"
#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "data/progress/level_info.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "engine/core/files.h"
#include "engine/widgets/widget.h"
#include "framework/defs/game_define.h"
#include "framework/window/window_extend.h"
#include "level/controller/game_controller.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_game.h"
#include "tools/routes/route.h"

namespace quib {
namespace {

using playtest::Failure;
using playtest::IsUp;

// How often the walker looks up from the screen, and how long nothing may happen.
constexpr double kGlance = 0.1;
constexpr double kLongestIdle = 20;
// The lobby goes on to the next level by itself; the map is for when it does not.
constexpr double kLobbyPatience = 3;
// Long enough for vitality to come back.
constexpr double kVitalityWait = 30 * 60;

// A new player who buys nothing, watches no video and takes every star, through the real lobby:
// the story, the level entries, the rewards, the chests, the tutorials and whatever else opens.
// Each level is played by the keys of its route, from the frame its play starts.
class Walk {
 public:
  explicit Walk(std::vector<int> levels)
      : game_({.realLevels = true}), levels_(std::move(levels)) {}

  // Plays until the last of the levels is won; throws where the way is blocked.
  void ToTheEnd() {
    game_.Run("tap HOME btnPlay");
    for (int page = 0; page < 3; ++page) game_.Run("wait 3 \n tap STORY BtnRight");
    AwaitStart(1);
    while (true) {
      if (PlayingANewLevel()) {
        Play(GameModel::inst().CurLevel());
        if (won_.back() == levels_.back()) return;
      } else {
        Step();
      }
    }
  }

  const std::vector<int>& Won() const { return won_; }
  int Last() const { return won_.empty() ? 0 : won_.back(); }
  // The first level not won yet.
  int Next() const {
    for (const int level : levels_) {
      if (std::ranges::find(won_, level) == won_.end()) return level;
    }
    return 0;
  }
  int VitalityWaits() const { return vitalityWaits_; }

 private:
  bool PlayingANewLevel() const {
    const GameController& controller = GameController::GetSingleton();
    return controller.isLevelStart && controller.gameResult == GameController::GameResult::NONE &&
           (won_.empty() || GameModel::inst().CurLevel() != won_.back());
  }

  void Play(int level) {
    const auto route =
        engine::ReadFile(engine::TestSourcePath(fmt::format("routes/{}.play", level)));
    if (!route) throw Failure(fmt::format("level {} has no route", level));
    // The route enters its level, which the lobby has just done, and awaits the first reward at
    // its end, which a chest may have paid already.
    std::string keys = route->substr(route->find('\n') + 1);
    keys.erase(keys.rfind("until FIRST_REWARD"));
    game_.Run(keys);
    try {
      game_.WaitUntil([] { return GameController::GetSingleton().isGameWin(); }, kLongestIdle);
    } catch (const Failure&) {
      throw Failure(fmt::format("level {} was not won", level));
    }
    if (const int stars = GameModel::inst().CurLevelStars(); stars != kStarsPerLevel) {
      throw Failure(fmt::format("level {} took {} stars", level, stars));
    }
    won_.push_back(level);
    idle_ = 0;
  }

  // A route's keys begin on the frame that its level's play starts.
  void AwaitStart(int level) {
    const GameController& controller = GameController::GetSingleton();
    game_.WaitUntil(
        [&] { return GameModel::inst().CurLevel() == level && !controller.isLevelStart; }, 30);
    game_.WaitUntil([&] { return controller.isLevelStart; }, 30);
  }

  // Answers the foremost window that wants an answer, or looks on for a moment.
  void Step() {
    if (TestGame::ShowsAd()) {
      game_.Run("closead");
      return;
    }
    const auto windows = playtest::ShownWindows();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
      const WindowId id = (*window)->windowId();
      if (IsUp(id) && Answer(id)) {
        idle_ = 0;
        return;
      }
    }
    game_.Wait(kGlance);
    idle_ += kGlance;
    if (idle_ > kLongestIdle) {
      throw Failure(fmt::format("after level {} nothing happened for {} s; the windows are {}",
                                Last(), kLongestIdle,
                                playtest::GameState().At("windows").ToJson()));
    }
  }

  bool Answer(WindowId id) {
    switch (id) {
      case WindowId::FIRST_REWARD:
      case WindowId::CLAIM_REWARD:
        return TapIfReachable(id, "btnClaim") || TapIfReachable(id, "btnNoAd");
      case WindowId::COMPLETE: return TapIfReachable(id, "btnNext");
      case WindowId::ENTER_LEVEL_REWARD_BOX: return TapIfReachable(id, "btnNoAd");
      case WindowId::ENTER_LEVEL: return Reachable(id, "btnPlay2") && (Enter(), true);
      case WindowId::GAME_REWARD:
      case WindowId::RATE:
      case WindowId::LOGIN_REWARD:
      case WindowId::EXCHANGE_ITEM: return TapIfReachable(id, "btnClose");
      case WindowId::HINT_GUIDE:
        return std::ranges::any_of(
            std::vector<std::string>{"btnMap", "world1", "world2", "world3", "world4", "world5",
                                     "btn0"},
            [&](const std::string& hinted) { return TapIfReachable(id, hinted); });
      case WindowId::StarLackDialog:
        throw Failure(fmt::format("after level {} the next wants more stars", Last()));
      case WindowId::LOBBY:
        return idle_ > kLobbyPatience && (TapIfReachable(id, fmt::format("theme/{}", Next())) ||
                                          TapIfReachable(id, "btnMap"));
      case WindowId::SELECT_WORLD:
        return TapIfReachable(id, fmt::format("world{}", Next() / GameDefine::LEVEL_ID_MASK));
      default: return false;
    }
  }

  // Plays the level shown, or lets the clock run until vitality allows it.
  void Enter() {
    LevelManager& progress = LevelManager::inst();
    const int level = progress.GetSelectLevelId(progress.m_lastSelectWorld);
    if (TestGame::Count(ItemType::VITALITY) <
        LevelCfgManager::inst().GetLevelConfig(level)->nPlayCost) {
      ++vitalityWaits_;
      game_.Run(fmt::format("tap ENTER_LEVEL btnClose2 \n wait 1 \n suspend {}", kVitalityWait));
      return;
    }
    game_.Run("tap ENTER_LEVEL btnPlay2");
    AwaitStart(level);
  }

  static bool Reachable(WindowId window, std::string_view path) {
    const auto widget = playtest::FindWidget(window, path);
    return widget && playtest::IsWithinReach(*widget);
  }

  bool TapIfReachable(WindowId window, std::string_view path) {
    if (!Reachable(window, path)) return false;
    game_.Run(fmt::format("tap {} {}", EnumName(window), path));
    return true;
  }

  TestGame game_;
  const std::vector<int> levels_;
  std::vector<int> won_;
  int vitalityWaits_ = 0;
  double idle_ = 0;
};

TEST(Campaign, LeadsANewPlayerWhoBuysNothingFromTheStoryToTheLastLevel) {
  std::vector<int> levels = routes::LevelsInTheGame();
  std::ranges::sort(levels);
  Walk walk(levels);
  try {
    walk.ToTheEnd();
  } catch (const Failure& failure) {
    FAIL() << failure.what();
  }
  EXPECT_EQ(walk.Won(), levels);
  EXPECT_GT(walk.VitalityWaits(), 0) << "vitality never ran short, so waiting for it went untried";
}

}  // namespace
}  // namespace quib
