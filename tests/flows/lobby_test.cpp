/*
 * Checks what the lobby shows for a given progress and what it opens by itself or after a tap. The
 * fixture starts a game with short courses and records the name of each page shown. Open puts the
 * token on a level, empties that record and opens the lobby afresh, so that Opened counts from
 * there on. Progress is therefore set before Open is called, and the result is read from widgets,
 * the record and the models.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "data/config/game_config.h"
#include "data/player/login_reward_model.h"
#include "data/player/rate_model.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "framework/defs/game_define.h"
#include "framework/window/win_tool.h"
#include "framework/wiring.h"
#include "tests/support/test_game.h"
#include "ui/lobby/lobby_offers.h"
#include "ui/lobby/lobby_window.h"

namespace quib {
namespace {

// World 1 has levels 101 to 104, of which 103 carries a chest and 104 is the last.
class Lobby : public testing::Test {
 protected:
  Lobby() : game(Options()) {
    FrameworkWiring::Get().onPageShow.Add(
        {&game, [this](const std::string& page) { pages.push_back(page); }});
    // True holds back the login reward, which would otherwise come up ahead of what a test waits
    // for; the one test about it sets this to false.
    GameDefine::Switches().IsPoppuLoginReward = true;
  }

  static TestGameOptions Options() {
    TestGameOptions options;
    for (const int id : {1, 2, 3, 4, 5, 101, 102, 103, 104}) {
      options.sketches[id] = TestGame::kShortCourse;
    }
    return options;
  }

  // With the token on that level.
  void Open(int selected, AUTO_ENTER autoEnter = AUTO_ENTER::NONE) {
    LevelManager& progress = LevelManager::inst();
    progress.m_lastSelectWorld = selected / GameDefine::LEVEL_ID_MASK;
    progress.SetSelectLevel(progress.m_lastSelectWorld, selected, true);
    if (!TestGame::Shows(WindowId::LOBBY)) game.GoToLobby();
    // A lobby that is already open is closed and opened again, so that it gets the mode asked for.
    // The record is emptied in between, which leaves out pages shown on the way here.
    WinTool::CloseWindow(WindowId::LOBBY);
    pages.clear();
    WinTool::OpenWindow(WindowId::LOBBY, {autoEnter, false});
    game.Run("until LOBBY");
  }

  static Ref<Widget> Find(std::string_view path) {
    return playtest::FindWidget(WindowId::LOBBY, path);
  }
  static Ref<Panel> Point(int level) { return Find("theme/" + std::to_string(level)).As<Panel>(); }
  // "state type"
  static std::string Look(int level) {
    return Point(level)->FindController("ctrlState")->SelectedPage() + " " +
           Point(level)->FindController("ctrlType")->SelectedPage();
  }
  static bool TokenIsOn(int level) {
    const Ref<Widget> token = Find("theme/comHero");
    return token->visible && Point(level)->Box().Contains(token->Position());
  }
  std::ptrdiff_t Opened(const std::string& page) const {
    return std::count(pages.begin(), pages.end(), page);
  }

  // Declared before the game so that it is destroyed after it: the page callback added in the
  // constructor writes here.
  std::vector<std::string> pages;
  TestGame game;
};

TEST_F(Lobby, PaintsProgressAndRefusesALockedLevel) {
  TestGame::CompleteLevelsUpTo(101);
  Open(102);
  EXPECT_EQ(Look(101), "UNLOCK POINT");
  EXPECT_EQ(Look(102), "CURRENT POINT");
  EXPECT_EQ(Look(103), "LOCK REWARD_BOX");
  EXPECT_EQ(Look(104), "LOCK END_LEVEL");
  EXPECT_EQ(TestGame::Text(WindowId::LOBBY, "theme/102/txtIndex"), "2");
  EXPECT_EQ(TestGame::Text(WindowId::LOBBY, "txtStar"), "000");
  EXPECT_TRUE(Find("theme/island").As<Graph>()->Hosted());

  game.Run("tap LOBBY theme/104 \n until TIPS \n wait 3");
  EXPECT_TRUE(TokenIsOn(102));
  EXPECT_EQ(Opened("ENTER_LEVEL"), 0);
}

TEST_F(Lobby, OffersOnlyTheFirstOfSeveralQuickTaps) {
  TestGame::CompleteLevelsUpTo(2);
  Open(3);
  // The second comes while the token hops, the third while the point sparkles.
  game.Run("tap LOBBY theme/1 \n tap LOBBY theme/2 \n wait 0.5 \n tap LOBBY theme/3 \n wait 3");
  EXPECT_EQ(Opened("ENTER_LEVEL"), 1);
  EXPECT_EQ(GameModel::inst().CurNormalLevel(), 1);
  EXPECT_EQ(LevelManager::inst().GetSelectLevelId(0), 1);
  EXPECT_TRUE(TokenIsOn(1));
  EXPECT_FALSE(Find("topBar")->visible);

  game.Run("tap ENTER_LEVEL btnClose2 \n tap LOBBY theme/2 \n until ENTER_LEVEL");
  EXPECT_EQ(GameModel::inst().CurNormalLevel(), 2);
}

TEST_F(Lobby, LeavingForTheWorldChooserDropsATappedLevel) {
  Open(1);
  // The map is tapped before the level's window has come, and the two further seconds give a
  // window still pending time to show itself.
  game.Run("tap LOBBY theme/1 \n wait 0.6 \n tap LOBBY btnMap \n until SELECT_WORLD \n wait 2");
  EXPECT_EQ(Opened("ENTER_LEVEL"), 0);
}

TEST_F(Lobby, AChestOpensInPlaceOfTheLevel) {
  TestGame::CompleteLevelsUpTo(102);
  // From 102 the token has to travel to the chest, on 103 it is already there. The second round
  // also needs the chest back, so the first must not use it up by just showing its window.
  for (const int token : {102, 103}) {
    Open(token);
    ASSERT_TRUE(Find("theme/103/rewardBoxPoint").As<Graph>()->Hosted());
    game.Run("tap LOBBY theme/103 \n wait 0.5");
    EXPECT_EQ(Opened("ENTER_LEVEL_REWARD_BOX"), 0) << "the lid is still opening";
    game.Wait(2.5);
    EXPECT_EQ(Opened("ENTER_LEVEL_REWARD_BOX"), 1) << token;
    EXPECT_EQ(Opened("ENTER_LEVEL"), 0);
    EXPECT_EQ(Look(103), "CURRENT POINT");
    EXPECT_TRUE(Find("theme/103/txtIndex")->Showing());
    WinTool::CloseWindow(WindowId::ENTER_LEVEL_REWARD_BOX);
    game.Wait(1);
  }
}

TEST_F(Lobby, AnnouncesTheBossOnceAndNeverToBeginners) {
  TestGame::CompleteLevelsUpTo(4);
  Open(5);
  EXPECT_EQ(Look(5), "CURRENT POINT");
  EXPECT_FALSE(Find("btnBet")->visible);

  TestGame::CompleteLevelsUpTo(103);
  for (const bool isFirstLook : {true, false}) {
    Open(103);
    game.Wait(1);
    EXPECT_EQ(Find("theme/104/bossGroup")->visible, isFirstLook);
  }
  EXPECT_TRUE(Find("btnBet")->visible);
}

TEST_F(Lobby, EntersALevelByItselfWhenAskedAndThereIsOne) {
  TestGame::CompleteLevelsUpTo(5);
  struct Case {
    int selected;
    AUTO_ENTER mode;
    int offered;
  };
  for (const auto [selected, mode, offered] :
       {Case{2, AUTO_ENTER::NONE, 0}, Case{5, AUTO_ENTER::NEXT, 0}, Case{2, AUTO_ENTER::CURRENT, 2},
        Case{2, AUTO_ENTER::NEXT, 3}, Case{201, AUTO_ENTER::NEXT, 0}}) {
    Open(selected, mode);
    game.Wait(3);
    const bool isOffered = TestGame::Shows(WindowId::ENTER_LEVEL);
    // All cases share one game, so the model may still hold a level from an earlier case; it
    // counts just when the window is up, and 0 stands for no offer.
    EXPECT_EQ(isOffered ? GameModel::inst().CurNormalLevel() : 0, offered) << selected;
  }
}

TEST_F(Lobby, TheLoginRewardAndTheRatingComeBeforeTheNextLevel) {
  TestGame::CompleteLevelsUpTo(102);
  // Reaches the lobby while the switch still holds the reward back. Otherwise the next Open would
  // pass through GoToLobby with the switch off and could spend the reward before the record is
  // emptied.
  Open(101);
  GameDefine::Switches().IsPoppuLoginReward = false;
  RateModel::inst().IsUnlockRate.Set(true);
  Open(101, AUTO_ENTER::NEXT);
  game.Wait(3);
  EXPECT_EQ(Opened("LOGIN_REWARD"), 1);
  EXPECT_EQ(Opened("RATE") + Opened("ENTER_LEVEL"), 0);
  WinTool::CloseWindow(WindowId::LOGIN_REWARD);

  Open(101, AUTO_ENTER::NEXT);
  game.Run("until RATE \n wait 3");
  EXPECT_EQ(Opened("LOGIN_REWARD") + Opened("ENTER_LEVEL"), 0);
  game.Run("tap RATE btnClose \n until ENTER_LEVEL");
  EXPECT_EQ(GameModel::inst().CurNormalLevel(), 102);
}

TEST_F(Lobby, GivesAPromisedGiftOnlyInItsTime) {
  struct Case {
    int hour;
    int bossDeaths;
    int secondsAway;
    bool gift;
    int deathsAfter;
  };
  constexpr int kHour = 3600;
  // The clock's default start is noon, so the cases' hours count from midnight of that day: 12
  // with 1801 is 12:30:01, and 24 + 20 is 20:00 on the next day.
  constexpr double kMidnight = VirtualClock::kDefaultStart - 12 * kHour;
  LoginRewardModel& model = LoginRewardModel::inst();
  model.lastQuiteDate.Set("2027-01-15 12:00:00");
  // The evening's gift is given once a day, so its second hour finds it gone.
  for (const Case& c :
       {Case{12, 2, 1800, false, 0}, Case{12, 2, 1801, true, 0}, Case{12, 2, 8999, true, 0},
        Case{12, 2, 9000, false, 0}, Case{12, 1, 2000, false, 1}, Case{18, 1, 3599, false, 1},
        Case{21, 1, 0, false, 1}, Case{19, 1, 0, true, 0}, Case{20, 1, 0, false, 1},
        Case{24 + 20, 1, 3599, true, 0}}) {
    // At hour 12 the seconds are also the time since the last quit: two boss deaths earn a gift
    // from 1801 to 8999 seconds, and outside that span they are cleared without one. In the
    // evening one death is enough, from 19:00 until just before 21:00. The 21:00 case stands ahead
    // of the 19:00 one, so its refusal cannot come from a gift already given that day.
    game.Driver().Clock().Set(kMidnight + c.hour * kHour + c.secondsAway);
    model.lastdayBossDeathCount.Set(c.bossDeaths);
    model.hasCheckReward = false;
    pages.clear();
    LobbyOffers::CheckReward();
    EXPECT_EQ(Opened("GAME_REWARD") == 1, c.gift) << c.hour << " " << c.secondsAway;
    EXPECT_EQ(model.lastdayBossDeathCount.Get(), c.deathsAfter) << c.hour << " " << c.secondsAway;
  }
}

TEST_F(Lobby, ARedDotGoesForTheDayOnceItsButtonIsPressed) {
  TestGame::CompleteLevelsUpTo(5);
  for (const auto& [button, window] :
       {std::pair{"btnBet", WindowId::BET}, {"BtnDailyReward", WindowId::LOGIN_REWARD}}) {
    const std::string dot = std::string(button) + "/pic_redPoint";
    Open(101);
    EXPECT_TRUE(Find(dot)->visible);
    game.Run(std::string("tap LOBBY ") + button + "\n wait 1");
    EXPECT_EQ(Opened(EnumName(window)), 1);
    EXPECT_FALSE(Find(dot)->visible);
    WinTool::CloseWindow(window);
    // A whole day passes, so the date changes whatever the hour, and the dot is due again.
    game.Run("suspend 86400");
    Open(101);
    EXPECT_TRUE(Find(dot)->visible);
  }
}

TEST_F(Lobby, CountsDownToMoreEnergyOnlyWhilePlayCostsAndTheBarIsShort) {
  TestGame::CompleteLevelsUpTo(5);
  const int full = GameDefine::CONFIG_CONSTANT().MAX_VITALITY;
  for (const auto& [level, vitality, countsDown] :
       {std::tuple{101, full, false}, {101, full - 2, true}, {1, full - 2, false}}) {
    TestGame::SetCount(ItemType::VITALITY, vitality);
    Open(level);
    game.Wait(0.1);
    // Two below full counts down at level 101 but not at level 1, so a short bar alone is not
    // enough; a full bar shows no countdown even at 101.
    EXPECT_EQ(Find("comVitality/txtTime")->Showing(), countsDown) << level << " " << vitality;
  }
}

}  // namespace
}  // namespace quib
