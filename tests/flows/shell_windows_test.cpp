#include <gmock/gmock.h>

#include "data/lang/lang_proxy.h"
#include "data/player/rate_model.h"
#include "engine/host/device.h"
#include "engine/widgets/button.h"
#include "framework/core/core.h"
#include "framework/save/quality.h"
#include "framework/window/win_tool.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using enum WindowId;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr char kBack[] = "down back \n wait 0.1 \n up back \n wait 0.5";

TEST(SettingsFlow, SwitchesTheFrameRateForGood) {
  TestGame game;
  Quality::Set(GameDefine::FrameRate::Low);
  TestGame::CompleteLevelsUpTo(101);
  game.GoToLobby();
  game.Run("tap LOBBY btnSetting \n tap SETTING btnFpsMedium \n tap SETTING btnReturn");
  EXPECT_THAT(game.events,
              Contains("Frame_Rate_Switch current_frame_rate=Low target_frame_rate=35"));
  game.Restart();
  EXPECT_EQ(Quality::Get(), GameDefine::FrameRate::Medium);
}

TEST(Rating, RoundsUpAndSendsOnlyFiveStarsToTheStore) {
  TestGame game;
  std::vector<std::string> links;
  Singleton<Device>().onOpenLink.Add({&game, [&](const std::string& l) { links.push_back(l); }});
  const auto rate = [&](float stars) {
    WinTool::OpenWindow(RATE);
    playtest::AwaitWidget(game.Driver(), RATE, "slStar");
    const Ref<Widget> slider = playtest::FindWidget(RATE, "slStar");
    playtest::TapAt(game.Driver(), slider->LocalToStage({slider->Size().x * stars / 5, 10}));
    game.Run("tap RATE btnRate");
  };
  rate(3.9f);
  EXPECT_TRUE(RateModel::inst().IsRated.Get());
  game.Run("tap EMAIL btnEmail");
  rate(4.2f);
  EXPECT_FALSE(TestGame::Shows(EMAIL));
  EXPECT_THAT(links, ElementsAre(StartsWith("mailto:feedback"), StartsWith("https://store")));
}

TEST(BackKey, PausesAndAsksBeforeItQuits) {
  TestGame game;
  game.Run("level 1");
  game.Run(kBack);
  EXPECT_FALSE(Core::inst().IsPlayState());
  game.Run("tap EXIT btnNo \n wait 0.5");
  EXPECT_TRUE(Core::inst().IsPlayState());

  game.Run(kBack);
  EXPECT_FALSE(Engine::Current().QuitRequested());
  game.Run("tap EXIT btnYes");
  EXPECT_TRUE(Engine::Current().QuitRequested());
}

TEST(LanguageChooser, RestartsInAnotherLanguageOnlyOnYes) {
  TestGame game;
  WinTool::OpenWindow(SELECT_LANGUAGE);
  game.Run("tap SELECT_LANGUAGE lang_7 \n tap DIALOG btnNo \n wait 0.5");
  EXPECT_TRUE(playtest::FindWidget(SELECT_LANGUAGE, "lang_0").As<Button>()->Selected());
  EXPECT_FALSE(playtest::FindWidget(SELECT_LANGUAGE, "lang_8")->Showing());
  game.Run("tap SELECT_LANGUAGE btnClose \n wait 0.5");
  EXPECT_EQ(LangueModel::inst().langueCode, "en_US");

  WinTool::OpenWindow(SELECT_LANGUAGE);
  game.Run("tap SELECT_LANGUAGE lang_7 \n tap DIALOG btnYes \n until PRELOAD \n until HOME");
  EXPECT_EQ(LangueModel::inst().langueCode, "de");
}

}  // namespace
}  // namespace quib
