#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/config/cfg_managers.h"
#include "data/config/game_config.h"
#include "data/links.h"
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
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

using playtest::Failure;
using playtest::IsUp;

// How often the walker looks up from the screen, and how long nothing may happen.
constexpr double kGlance = 0.1;
constexpr double kLongestIdle = 20;
// The lobby goes on to the next level by itself; the map is for when it does not.
constexpr double kLobbyPatience = 3;
// A lobby left alone this long after the last level has nothing more to show.
constexpr double kLobbySettles = 1;
// Long enough for vitality to come back.
constexpr double kVitalityWait = 30 * 60;

// A new player who buys nothing, watches no video and takes every star, through the real lobby:
// the story, the level entries, the rewards, the chests, the tutorials and whatever else opens.
// Each level is played by the keys of its route, from the frame its play starts.
class Walk {
 public:
  // From the home window of a game that has these levels still to win, in this order.
  Walk(TestGame& game, std::vector<int> levels) : game_(game), levels_(std::move(levels)) {}

  // Plays until the last of the levels is won and the lobby is back; throws where the way is
  // blocked.
  void ToTheEnd() {
    game_.Run("tap HOME btnPlay");
    if (TestGame::Shows(WindowId::STORY)) {
      for (int page = 0; page < 3; ++page) game_.Run("wait 3 \n tap STORY BtnRight");
      AwaitStart(levels_.front());
    }
    while (!BackInTheLobby()) {
      if (PlayingANewLevel()) {
        // Where the lobby goes on into the next world by itself, this world's walk ends there.
        if (LeadsOn()) return;
        Play(GameModel::inst().CurLevel());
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
  // After the last level, once its result is kept and the lobby has asked for nothing a while.
  bool BackInTheLobby() const {
    return Last() == levels_.back() && LevelManager::inst().IsLevelComplete(Last()) &&
           IsUp(WindowId::LOBBY) && idle_ >= kLobbySettles;
  }

  // The lobby has started the next world's first level after the last of these.
  bool LeadsOn() const {
    return Last() == levels_.back() && LevelManager::inst().IsLevelComplete(Last()) &&
           std::ranges::find(levels_, GameModel::inst().CurLevel()) == levels_.end();
  }

  bool PlayingANewLevel() const {
    const GameController& controller = GameController::GetSingleton();
    return controller.isLevelStart && controller.gameResult == GameController::GameResult::NONE &&
           (won_.empty() || GameModel::inst().CurLevel() != won_.back());
  }

  void Play(int level) {
    if (std::ranges::find(levels_, level) == levels_.end()) {
      throw Failure(fmt::format("after level {} the lobby led to level {}", Last(), level));
    }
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
      // After the campaign's last level there is no next one, only the map.
      case WindowId::COMPLETE:
        return TapIfReachable(id, "btnNext") || TapIfReachable(id, "btnWorld");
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
    // A hint may lead on to the next world while this one still has a level to play: back to it.
    if (level != Next() && Next() != 0) {
      game_.Run("tap ENTER_LEVEL btnClose2");
      return;
    }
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

  TestGame& game_;
  const std::vector<int> levels_;
  std::vector<int> won_;
  int vitalityWaits_ = 0;
  double idle_ = 0;
};

// The worlds in the order of the campaign, by their numbers in the level ids.
constexpr std::array kWorlds{"Beginner", "Greenfield", "Desert", "Snowfield", "Hellworld", "Sky"};
constexpr int kBeginner = 0;
constexpr int kGreenfield = 1;

std::vector<int> LevelsOf(int world) {
  std::vector<int> levels;
  for (const int level : routes::LevelsInTheGame()) {
    if (level / GameDefine::LEVEL_ID_MASK == world) levels.push_back(level);
  }
  std::ranges::sort(levels);
  return levels;
}

// What the walk has made of the progress up to a level: one line for each level and tutorial.
// Which world the lobby shows is left out: a walk that the lobby led on into the next world leaves
// that world showing, one that it did not leaves its own, and the next walk starts from either.
std::vector<std::string> ProgressUpTo(int lastLevel) {
  std::vector<std::string> lines;
  for (const GameConfigLevel& record : GameConfig::getConfig().levels) {
    const LevelInfo* level = LevelManager::inst().GetLevelInfo(static_cast<int>(record.nId));
    if (level == nullptr || level->m_typeId > lastLevel) continue;
    // The order in which they were taken is the route's.
    std::vector<int> taken = level->getLevelItems();
    std::ranges::sort(taken);
    std::string items;
    for (const int item : taken) items += fmt::format(" {}", item);
    lines.push_back(
        fmt::format("level {}: complete {} unlocked {} first reward {} stars {} chest {} "
                    "boss shown {} waived {} items{}",
                    level->m_typeId, level->m_isComplete, level->m_isUnlock, level->m_isGotFirstRw,
                    level->m_starsCnt, level->m_isRewardsBox, level->m_isBossEffectShown,
                    level->m_isAdUnload, items));
  }
  const LevelManager& progress = LevelManager::inst();
  for (int world = 0; world <= lastLevel / GameDefine::LEVEL_ID_MASK; ++world) {
    lines.push_back(fmt::format("world {}: selects {}", world, progress.GetSelectLevelId(world)));
  }
  for (const auto& tutorial : GameConfig::getConfig().tutorials) {
    lines.push_back(fmt::format("tutorial {}: finished {}", tutorial.nId,
                                TutorialManager::inst().isTutorialFinished(tutorial.nId)));
  }
  lines.push_back(fmt::format("story seen {}", CharModel::inst().IsShowedStory.Get()));
  return lines;
}

// The progress that a walk of every level before this one leaves: the story seen, each level won
// with all its stars and its first reward taken, its chest opened, and each world's boss shown on
// its map and its last level chosen there, the lobby showing the last world. The walk of Greenfield
// meets all the tutorials: the two that lead to the next worlds and the daily gift's.
void AsIfWonBefore(int firstLevel) {
  CharModel::inst().IsShowedStory.Set(true);
  LevelManager& progress = LevelManager::inst();
  std::map<int, int> lastOfWorld;
  for (const GameConfigLevel& level : GameConfig::getConfig().levels) {
    const int id = static_cast<int>(level.nId);
    if (id >= firstLevel) continue;
    progress.SetLevelComplete(id);
    progress.SetLevelInfo({.level = id, .stars = kStarsPerLevel, .starIndexs = {800, 801, 802}});
    progress.SetLevelFirstRewardGot(id);
    if (level.rewardsBoxId > 0) progress.SetLevelRewardsBox(id);
    int& last = lastOfWorld[id / GameDefine::LEVEL_ID_MASK];
    last = std::max(last, id);
  }
  for (const auto& [world, last] : lastOfWorld) {
    if (world != kBeginner) progress.SetLevelBossEffectShown(last);
    progress.SetSelectLevel(world, last, true);
    progress.m_lastSelectWorld = world;
  }
  if (firstLevel / GameDefine::LEVEL_ID_MASK <= kGreenfield) return;
  for (const auto& tutorial : GameConfig::getConfig().tutorials) {
    DataLinks::Get().finishTutorial(static_cast<int>(tutorial.nId));
  }
}

class Campaign : public testing::TestWithParam<int> {};

// The whole campaign, a world at a time: each world is walked from the progress that the walk of
// the worlds before it leaves, which a short step builds, and each walk ends by checking that the
// next world's step builds what it left.
TEST_P(Campaign, LeadsANewPlayerWhoBuysNothingThroughTheWorld) {
  const int world = GetParam();
  const std::vector<int> levels = LevelsOf(world);
  ASSERT_FALSE(levels.empty());
  std::vector<std::string> left;
  {
    TestGame game({.realLevels = true});
    if (world > 0) {
      AsIfWonBefore(levels.front());
      game.Restart();
      // Enough for the first level only, so that the walk meets a wait for vitality however
      // much of it the world's long levels give back while they are played.
      TestGame::SetCount(ItemType::VITALITY,
                         LevelCfgManager::inst().GetLevelConfig(levels.front())->nPlayCost);
    }
    Walk walk(game, levels);
    try {
      walk.ToTheEnd();
    } catch (const Failure& failure) {
      FAIL() << failure.what();
    }
    EXPECT_EQ(walk.Won(), levels);
    // The beginner world starts with a full store, which lasts it through.
    if (world != kBeginner) {
      EXPECT_GT(walk.VitalityWaits(), 0) << "vitality never ran short, so waiting went untried";
    }
    left = ProgressUpTo(levels.back());
  }
  if (world + 1 == std::ssize(kWorlds)) return;
  const int nextFirst = LevelsOf(world + 1).front();
  TestGame next({.realLevels = true});
  AsIfWonBefore(nextFirst);
  next.Restart();
  const std::vector<std::string> built = ProgressUpTo(levels.back());
  ASSERT_EQ(built.size(), left.size());
  for (std::size_t line = 0; line < left.size(); ++line) {
    EXPECT_EQ(built[line], left[line])
        << "the next world starts from other progress than this leaves";
  }
}

INSTANTIATE_TEST_SUITE_P(World, Campaign, testing::Range(0, static_cast<int>(kWorlds.size())),
                         [](const auto& world) { return std::string(kWorlds.at(world.param)); });

}  // namespace
}  // namespace quib
