/*
 * Checks the shared windows that WinTool puts over the game: dialogs, tips, the change of window
 * behind clouds, the loading tip and the hint for a button. Each test starts a TestGame, calls
 * WinTool directly, lets game time pass with Wait or a script, and then asks which windows and
 * widgets show or can be reached. Where timing matters, the waits end shortly before or after the
 * moment of change, so altered durations need altered waits.
 */
#include <gmock/gmock.h>

#include "data/config/game_config.h"
#include "data/player/res_lack.h"
#include "engine/widgets/graph.h"
#include "engine/widgets/stage.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using enum WindowId;
using GameDefine::DialogType;

TEST(Dialog, RunsTheChosenActionOnceItHasGone) {
  TestGame game;
  std::string ran;
  const auto ask = [&] {
    WinTool::ShowDialog("Sure?", DialogType::YesNo, "LB_Yes",
                        {&game, [&] { ran += TestGame::Shows(DIALOG) ? "early" : "y"; }}, "LB_No",
                        {&game, [&] { ran += "n"; }});
  };
  // The third round only waits for the dialog and presses neither button. CloseWindow then ends
  // it, and no action may run, so the text stays "yn".
  for (const char* answer : {"tap DIALOG btnYes", "tap DIALOG btnNo", "until DIALOG"}) {
    ask();
    game.Run(answer);
    WinTool::CloseWindow(DIALOG);
    game.Wait(0.5);
  }
  EXPECT_EQ(ran, "yn");
}

TEST(Dialog, ScrollsOnlyAMessageTooTallForItsBox) {
  TestGame game;
  // Twenty letters fit the plain text info; six hundred don't and go to the scrolling infoList.
  // Just one of the two may show.
  for (const std::size_t letters : {20, 600}) {
    WinTool::ShowDialog(std::string(letters, 'w'), DialogType::Yes, "LB_Yes", {});
    EXPECT_EQ(playtest::FindWidget(DIALOG, "infoList")->Showing(), letters > 20);
    EXPECT_EQ(playtest::FindWidget(DIALOG, "info")->Showing(), letters == 20);
    EXPECT_FALSE(playtest::FindWidget(DIALOG, "btnNo")->Showing());
  }
}

TEST(Toasts, StayTheirTimeAndLetTapsThrough) {
  TestGame game;
  // Waits until the button can be tapped, so that the later check of its reach depends on the tips
  // alone.
  playtest::AwaitWidget(game.Driver(), HOME, "btnPlay");
  WinTool::ShowTips("first", 1);
  WinTool::ShowTips("second", 2);
  // The looks fall at 0.9, 1.8 and 2.7 s. The tips end at 1 and 2 s, so two, one and none are
  // left.
  game.Wait(0.9);
  EXPECT_EQ(WindowManager::GetWindowsCount(TIPS), 2);
  EXPECT_TRUE(playtest::IsWithinReach(*playtest::FindWidget(HOME, "btnPlay")));
  game.Wait(0.9);
  EXPECT_EQ(WindowManager::GetWindowsCount(TIPS), 1);
  EXPECT_EQ(TestGame::Text(TIPS, "txtContent"), "second");
  game.Wait(0.9);
  EXPECT_FALSE(TestGame::Shows(TIPS));
}

TEST(Toasts, SayWhatIsMissing) {
  TestGame game;
  // A null text means that lacking this item brings up no tip.
  const struct {
    ItemId item;
    const char* text;
  } cases[] = {
      {ItemType::COIN, "Not enough coins!"},
      {ItemType::GEM, "Not enough gems!"},
      {GameDefine::CONFIG_CONSTANT().TYPE_AD_VIDEO, "No video is ready. Try again soon."},
      {ItemType::RATTAN, nullptr},
  };
  for (const auto& [item, text] : cases) {
    WinTool::ShowResLack(item);
    game.Wait(0.5);
    EXPECT_EQ(TestGame::Shows(TIPS), text != nullptr) << item.value;
    if (text) EXPECT_EQ(TestGame::Text(TIPS, "txtContent"), text);
    // Makes 1.5 s in all, past the tip's one second and before the next case opens its own.
    game.Wait(1);
    EXPECT_FALSE(TestGame::Shows(TIPS)) << "a second is all it stays";
  }
}

TEST(Clouds, KeepDialogsInFrontOfTheNewWindow) {
  TestGame game;
  std::string steps;
  Message::AddListener(MsgType::CLOUD_FADE_OVER, {&game, [&] { steps += "over"; }});
  WinTool::ShowDialog("Sure?", DialogType::Yes, "LB_Yes", {});
  WinTool::ChangeWindow(HOME, SETTING,
                        {&game, [&] { steps += TestGame::Shows(HOME) ? "action " : "late "; }});
  game.Wait(1.5);
  EXPECT_EQ(steps, "action over");
  // The dialog was opened before SETTING but must still come after it in the list.
  EXPECT_EQ(playtest::GameState().At("windows").ToJson(), R"(["SETTING","DIALOG"])");
  EXPECT_GT(Singleton<Stage>().ModalLayer().GetColor().a, 0);
}

TEST(LoadingTip, EndsOnItsMessageOrItsOwnTime) {
  TestGame game;
  WinTool::ShowLoadingTips(1);
  WinTool::CloseLoadingTips();
  EXPECT_FALSE(TestGame::Shows(LOADING_TIP));
  // No time has passed since the first tip was closed, so a timer left over from it would end this
  // one after 1 s and fail the check at 1.9 s.
  WinTool::ShowLoadingTips(2);
  game.Wait(1.9);
  EXPECT_TRUE(TestGame::Shows(LOADING_TIP));
  game.Wait(0.2);
  EXPECT_FALSE(TestGame::Shows(LOADING_TIP));
}

TEST(Hint, GivesItsButtonBackAndLetsItWork) {
  TestGame game;
  WinTool::OpenWindow(SETTING);
  const Vec2 centre = playtest::AwaitWidget(game.Driver(), SETTING, "btnFpsLow");
  const Ref<Widget> button = playtest::FindWidget(SETTING, "btnFpsLow");
  // Parent and index are noted before the hint takes hold of the button, as they are what it must
  // be given back to.
  const Panel& home = *button->Parent();
  const int index = home.IndexOf(*button);
  for (const bool isOnlyHand : {false, true}) {
    WinTool::GuideWindowBtn(button, "Here", true, isOnlyHand);
    // With only the hand shown, the rest of the window stays within reach; otherwise the hint
    // keeps taps from the other buttons.
    EXPECT_EQ(playtest::IsWithinReach(*playtest::FindWidget(SETTING, "btnReturn")), isOnlyHand);
    // Without this, the event from the first round would satisfy the check in the second.
    game.events.clear();
    playtest::TapAt(game.Driver(), centre);
    game.Wait(0.1);
    EXPECT_FALSE(TestGame::Shows(HINT_GUIDE));
    EXPECT_EQ(home.IndexOf(*button), index);
    EXPECT_THAT(game.events, testing::Contains(testing::StartsWith("Frame_Rate_Switch")));
  }
}

}  // namespace
}  // namespace quib
