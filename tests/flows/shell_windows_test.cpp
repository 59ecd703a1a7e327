/*
 * Covers the windows around the game itself: settings, rating, the sibling game's button, the back
 * key and the language chooser. Each test opens its window by a tap, a key or WinTool, acts on it,
 * and compares what the player sees with what was stored, reported or sent to the device. Where a
 * choice has to last, the game is restarted before it is read again.
 */
#include <gmock/gmock.h>

#include "data/lang/lang_proxy.h"
#include "data/player/rate_model.h"
#include "engine/host/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/controller.h"
#include "framework/core/core.h"
#include "framework/save/quality.h"
#include "framework/window/win_tool.h"
#include "tests/support/test_game.h"
#include "varnok/settings.h"

namespace quib {
namespace {

using enum WindowId;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kBack[] = "down back \n wait 0.1 \n up back \n wait 0.5";

void TapTwice(TestGame& game, WindowId window, std::string_view path) {
  // Looked up before the first tap, so both taps hit one spot even when the first changes the
  // window.
  const Vec2 at = playtest::AwaitWidget(game.Driver(), window, path);
  playtest::TapAt(game.Driver(), at);
  playtest::TapAt(game.Driver(), at);
}

std::string FrameRatePages() {
  std::string pages;
  for (const char* button : {"btnFpsLow", "btnFpsMedium", "btnFpsHigh"}) {
    const Ref<Panel> shown = playtest::FindWidget(SETTING, button).As<Panel>();
    pages += shown->FindController("ctrlState")->SelectedPage() + " ";
  }
  return pages;
}

TEST(SettingsFlow, SwitchesTheFrameRateForGood) {
  TestGame game;
  // Set before the lobby is opened, so the first switch has a known rate to start from.
  Quality::Set(GameDefine::FrameRate::Low);
  TestGame::CompleteLevelsUpTo(101);
  game.GoToLobby();
  game.Run("tap LOBBY btnSetting \n until SETTING");
  EXPECT_EQ(FrameRatePages(), "chosen other other ");
  TapTwice(game, SETTING, "btnFpsHigh");
  game.Run("tap SETTING btnFpsMedium");
  EXPECT_EQ(FrameRatePages(), "other chosen other ");
  // The doubled tap is reported twice, from Low and then from High to the same 45, since the first
  // tap has already switched. The matcher ignores order and other events.
  EXPECT_THAT(game.events, testing::IsSupersetOf(
                               {"Frame_Rate_Switch current_frame_rate=Low target_frame_rate=45",
                                "Frame_Rate_Switch current_frame_rate=High target_frame_rate=45",
                                "Frame_Rate_Switch current_frame_rate=High target_frame_rate=35"}));
  EXPECT_EQ(Engine::Current().targetFrameRate, 35);
  game.Run("tap SETTING btnReturn \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(SETTING));
  game.Restart();
  EXPECT_EQ(Quality::Get(), GameDefine::FrameRate::Medium);
  EXPECT_EQ(Engine::Current().targetFrameRate, 35);
}

TEST(Rating, RoundsUpAndSendsOnlyFiveStarsToTheStore) {
  TestGame game;
  std::vector<std::string> links;
  Singleton<Device>().onOpenLink.Add({&game, [&](const std::string& l) { links.push_back(l); }});
  const auto rate = [&](float stars) {
    WinTool::OpenWindow(RATE);
    playtest::AwaitWidget(game.Driver(), RATE, "slStar");
    const Ref<Widget> slider = playtest::FindWidget(RATE, "slStar");
    // The share of the slider's width gives the stars: 3.9 taps at 78 percent and counts as 4,
    // which leads to the email window, while 4.2 taps at 84 percent and counts as 5, which leads
    // to the store.
    playtest::TapAt(game.Driver(), slider->LocalToStage({slider->Size().x * stars / 5, 10}));
    TapTwice(game, RATE, "btnRate");
  };
  rate(3.9f);
  EXPECT_TRUE(RateModel::inst().IsRated.Get());
  game.Run("until EMAIL");
  TapTwice(game, EMAIL, "btnEmail");
  game.Wait(0.5);
  rate(4.2f);
  EXPECT_FALSE(TestGame::Shows(EMAIL));
  // Exactly two links, though each button was tapped twice.
  EXPECT_THAT(links, ElementsAre(StartsWith("mailto:feedback"), StartsWith("https://store")));
}

// The sibling game has no store page yet, and a tap that opened nothing would look broken.
TEST(SiblingGame, SaysWhatATapOnItsButtonDid) {
  TestGame game;
  std::vector<std::string> links;
  Singleton<Device>().onOpenLink.Add({&game, [&](const std::string& l) { links.push_back(l); }});
  const auto tap = [&] {
    game.Run("until HOME \n tap HOME btnSuperQuib2 \n until TIPS \n wait 0.3");
    const std::string shown = TestGame::Text(TIPS, "txtContent");
    // The text is read while the tip is up; the wait lets it go, so that the next call cannot
    // mistake it for its own.
    game.Run("wait 3");
    return shown;
  };
  EXPECT_EQ(tap(), LangProxy::inst().getText("LB_SuperQuib2_Soon"));
  EXPECT_TRUE(links.empty());
  varnok::OverrideSetting("siblingStorePageLink", "https://store.quib.example/apps/superquib2");
  EXPECT_EQ(tap(), LangProxy::inst().getText("LB_SuperQuib2_Opening"));
  EXPECT_THAT(links, ElementsAre("https://store.quib.example/apps/superquib2"));
  EXPECT_EQ(std::ranges::count(game.events, "GotoSuperQuib2 source=HomeFrame"), 2);
}

TEST(BackKey, PausesAndAsksBeforeItQuits) {
  // With the question on screen, a second press of the back key quits just as the Yes button does.
  // Each way gets a fresh game, so that the first request to quit does not carry over.
  for (const char* const quit : {"tap EXIT btnYes", "down back \n wait 0.1"}) {
    TestGame game;
    game.Run("level 1");
    game.Run(kBack);
    EXPECT_FALSE(Core::inst().IsPlayState());
    game.Run("tap EXIT btnNo \n wait 0.5");
    EXPECT_TRUE(Core::inst().IsPlayState());

    game.Run(kBack);
    EXPECT_FALSE(Engine::Current().QuitRequested());
    game.Run(quit);
    EXPECT_TRUE(Engine::Current().QuitRequested()) << quit;
  }
}

TEST(LanguageChooser, RestartsInAnotherLanguageOnlyOnYes) {
  TestGame game;
  WinTool::OpenWindow(SELECT_LANGUAGE);
  game.Run("tap SELECT_LANGUAGE lang_7 \n tap DIALOG btnNo \n wait 0.5");
  EXPECT_TRUE(playtest::FindWidget(SELECT_LANGUAGE, "lang_0").As<Button>()->Selected());
  EXPECT_FALSE(playtest::FindWidget(SELECT_LANGUAGE, "lang_8")->Showing());
  game.Run("tap SELECT_LANGUAGE btnClose \n wait 0.5");
  EXPECT_EQ(LangueModel::inst().langueCode, "en_US");

  const int gems = TestGame::Count(ItemType::GEM);
  WinTool::OpenWindow(SELECT_LANGUAGE);
  TapTwice(game, SELECT_LANGUAGE, "lang_7");
  TapTwice(game, DIALOG, "btnYes");
  // PRELOAD is awaited first because HOME may still be the old screen; seeing both in turn shows
  // that the game restarted.
  game.Run("until PRELOAD \n until HOME");
  EXPECT_EQ(LangueModel::inst().langueCode, "de");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), gems);
}

}  // namespace
}  // namespace quib
