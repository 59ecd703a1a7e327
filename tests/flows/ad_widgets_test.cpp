/*
 * Checks the widgets that depend on whether an ad can be had: the lobby's gem video button, the
 * card on the FAILED window and the native banner. The house ad network stands in for a real one,
 * and a test can make it fail for one format. Ads have to be unlocked before the lobby opens for
 * the button to start out lit.
 */
#include <gmock/gmock.h>

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "engine/widgets/transition.h"
#include "framework/window/win_tool.h"
#include "outside/local/house_ads.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_tool.h"
#include "tests/flows/level_flow.h"
#include "ui/common/ads/btn_ad_video.h"
#include "ui/common/ads/native_anchors.h"

namespace quib {
namespace {

using outside::AdFormat;
using outside::HouseAds;
using playtest::FindWidget;
using testing::Contains;
using testing::HasSubstr;
using enum WindowId;

outside::HouseAds& Network() { return Singleton<HouseAds>(); }

// A video is ready when the lobby opens.
class GemVideoButton : public testing::Test {
 protected:
  GemVideoButton() {
    TestGame::CompleteLevelsUpTo(101);
    game_.UnlockAds();
    game_.GoToLobby();
  }

  static Ref<UI::Common::UIBtnAdVideo> Button() {
    return FindWidget(LOBBY, "btnAdVideo").As<UI::Common::UIBtnAdVideo>();
  }

  TestGame game_;
};

TEST_F(GemVideoButton, LightsUpOnlyWhileAVideoIsReady) {
  EXPECT_FALSE(Button()->greyed);
  EXPECT_TRUE(Button()->tShow->Playing());

  // The video is used up, and no other comes.
  Network().SetOutage(AdFormat::Rewarded, HouseAds::Outage::Loading);
  // Turns off the question before the video, so the tap leads straight to the ad. The outage set
  // above stops the next load, while the video already loaded still plays.
  CharModel::inst().IsShowAdDialog.Set(false);
  game_.Run("tap LOBBY btnAdVideo \n closead \n wait 1");
  EXPECT_TRUE(Button()->greyed);
  EXPECT_FALSE(Button()->tShow->Playing());
}

TEST_F(GemVideoButton, AsksFirstAndThenPaysForTheVideoWithGems) {
  // With the question left on, the tap opens the dialog and no ad; closing the dialog pays
  // nothing.
  game_.Run("tap LOBBY btnAdVideo \n until REWARD_AD_DIALOG");
  EXPECT_FALSE(TestGame::ShowsAd());
  game_.Run("tap REWARD_AD_DIALOG closeBtn \n wait 1");

  CharModel::inst().IsShowAdDialog.Set(false);
  // Counted after the dialog is closed, so the difference is the video's reward alone.
  const int gems = TestGame::Count(ItemType::GEM);
  game_.Run("tap LOBBY btnAdVideo \n closead \n until CLAIM_REWARD");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), gems + GameDefine::CONFIG_CONSTANT().AD_BOX_GEM_REWARD);
  EXPECT_THAT(game_.events, Contains(AllOf(HasSubstr("Item_Produce"), HasSubstr("RewardBox"))));
}

// Until a native ad can be had, the card offers the sibling game.
TEST(NativeCard, KeepsItsOwnPictureAndLeadsToTheSiblingGame) {
  LevelFlow game;
  game.LoseLastLife();
  // Giving up the revival brings an ad, which has to be closed before FAILED appears.
  game.Run("until REVIVE \n tap REVIVE btnClose \n wait 0.5 \n closead \n until FAILED");
  EXPECT_TRUE(FindWidget(FAILED, "adCard/adloading")->Showing());
  game.UnlockAds();
  // Unlocking ads alone doesn't replace the picture: the card still has no native ad to show a
  // second later.
  game.Wait(1);
  EXPECT_TRUE(FindWidget(FAILED, "adCard/adloading")->Showing());
  game.Run("tap FAILED adCard/rateClick");
  EXPECT_THAT(game.events, Contains(AllOf(HasSubstr("GotoSuperQuib2"), HasSubstr("FAILED"))));
}

// The native banner keeps to the bottom edge, and rises over the slim banner while that shows.
TEST(NativeBanner, StandsClearOfTheSlimBannerOnlyWhileItShows) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(101);
  game.UnlockAds();
  game.GoToLobby();
  WinTool::OpenWindow(NATIVE_BANNER);
  game.Wait(0.5);
  const auto card = FindWidget(NATIVE_BANNER, "banner").As<UI::Common::UIAdNativeBannerFrame>();
  // Stage y grows downwards, so a smaller bottom edge means a higher card. If it stood at 700
  // alone, it would have to end above 670 with the slim banner showing.
  const float alone = card->ScreenRect().Max().y;

  AdTool::inst().ShowBannerDefault("GAME");
  game.Wait(0.5);
  ASSERT_TRUE(ADManager::GetSingleton().IsBannerShowing());
  EXPECT_LT(card->ScreenRect().Max().y, alone - 30);

  AdTool::inst().HideBannerDefault("GAME");
  game.Wait(0.5);
  EXPECT_FLOAT_EQ(card->ScreenRect().Max().y, alone);
}

}  // namespace
}  // namespace quib
