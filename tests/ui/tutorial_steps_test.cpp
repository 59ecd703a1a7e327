/*
 * Checks how tutorial steps are read from their configuration text and how finished tutorials are
 * saved. StepInfo splits its trigger and operate texts into pieces; Holds weighs the trigger
 * against a message and the levels won, and operates keeps the actions that could be read.
 * TutorialManager works with the ids stored in PrefsManager, which the test writes before calling
 * Init.
 */
#include <gmock/gmock.h>

#include "data/progress/level_manager.h"
#include "framework/messages/typed_messages.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"
#include "tests/support/test_data.h"
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

using enum WindowId;

TEST(TutorialStep, HoldsWhenEveryPieceOfItsTriggerThatCanBeReadDoes) {
  struct Case {
    const char* trigger;
    WindowId opened;  // NONE stands for a message that is no window's opening.
    bool levelsWon;
    bool holds;
  };
  TestData game;
  // The round without wins has to come first, as the levels stay complete once they are set. Each
  // case runs only in the round that matches its levelsWon.
  for (const bool won : {false, true}) {
    for (const int level : {2, 5}) {
      if (won) LevelManager::inst().SetLevelComplete(level);
    }
    // Readable pieces must all hold: LOBBY with level 5 fails before the win, holds after it, and
    // fails again when SELECT_WORLD opens. Pieces that can't be read are left out, so a trigger
    // made of nothing else holds even with no level won.
    for (const auto& [trigger, opened, levelsWon, holds] : {
             Case{R"({"uiopen": "LOBBY"}&{"complevel": 5})", LOBBY, false, false},
             Case{R"({"uiopen": "LOBBY"}&{"complevel": 5})", LOBBY, true, true},
             Case{R"({"uiopen": "LOBBY"}&{"complevel": 5})", SELECT_WORLD, true, false},
             Case{R"({"complevel": 2})", HOME, false, false},
             Case{R"({"complevel": 2})", HOME, true, true},
             Case{R"({"uiopen": "LOBBY"})", NONE, true, false},
             Case{R"({"uiopen": ""})", LOBBY, true, false},
             Case{R"({"whatever": 1}&)", HOME, false, true},
             Case{R"({"uiopen": 5}&{"complevel": 2)", HOME, false, true},
         }) {
      if (levelsWon != won) continue;
      MsgWindowsChange change;
      change.windowId = opened;
      // A payload of another type can't be the opening of a window, so a uiopen piece fails on it.
      const Payload payload = opened == NONE ? Payload(7) : Payload(change);
      EXPECT_EQ(StepInfo({.trigger = trigger}).Holds(payload), holds) << trigger << " " << won;
    }
  }
}

TEST(TutorialStep, KeepsTheOperationsItKnowsInTheirOrder) {
  TestData game;
  // Of the pieces here, the unknown "what", the delay given as a word and the gap between the two
  // "&" are dropped. The highlight and the delay of 0.5 stay, in that order.
  const StepInfo step({.operate = R"({"hl": {"ui": "LOBBY", "obj": "btnMap", "handAni": true}}&&)"
                                  R"({"what": 1}&{"delayTime": "soon"}&{"delayTime": 0.5})"});
  ASSERT_EQ(step.operates.size(), 2U);
  // The cast gives null if the piece became another kind of action, which the next line catches
  // before it is used.
  const auto* highlight = dynamic_cast<const OperateHighLight*>(step.operates[0].get());
  ASSERT_TRUE(highlight && highlight->hl);
  EXPECT_EQ(highlight->hl->obj, "btnMap");
  EXPECT_TRUE(highlight->hl->handAni);
  EXPECT_EQ(highlight->hl->hintTxt, "");
  const auto* delay = dynamic_cast<const OperateDelayTime*>(step.operates[1].get());
  ASSERT_TRUE(delay);
  EXPECT_FLOAT_EQ(delay->delayTime, 0.5F);
}

TEST(TutorialManager, ListsOnlyWhatIsNotYetFinishedAndSavesEachIdOnce) {
  TestData game(R"(
      tutorials { nId: 1 } tutorials { nId: 2 } tutorials { nId: 3 })");
  PrefsManager& prefs = PrefsManager::inst();
  // Stored out of numerical order on purpose of the checks below, which expect 2, 1 to stay as it
  // is and new ids to go to the end.
  prefs.SetIntArray(PrefsKey::TUTORIAL_FINISH_IDS, {2, 1});
  TutorialManager& tutorials = TutorialManager::inst();
  tutorials.Init();

  // Tutorial 1 is already in the list, so finishing it again must not add a second 1.
  tutorials.FinishTutorial(1);
  EXPECT_EQ(prefs.GetIntArray(PrefsKey::TUTORIAL_FINISH_IDS), (std::vector{2, 1}));
  // Only 3 is still open, so it is the one id added.
  tutorials.FinishAllTutorial();
  EXPECT_EQ(prefs.GetIntArray(PrefsKey::TUTORIAL_FINISH_IDS), (std::vector{2, 1, 3}));
  EXPECT_TRUE(tutorials.isTutorialFinished(3));
}

}  // namespace
}  // namespace quib
