/*
 * Opens a chest level from the lobby map, takes its gems with and without a video, and checks that
 * the sum shown is the sum paid. The holdings are noted after the chest opens and before the tap,
 * then compared twice: once the gems are counted in, and again when the level's own window has
 * followed.
 */
#include <gtest/gtest.h>

#include "data/config/cfg_managers.h"
#include "data/progress/level_manager.h"
#include "framework/defs/game_define.h"
#include "framework/window/win_tool.h"
#include "tests/flows/prizes.h"
#include "ui/lobby/lobby_window.h"

namespace quib {
namespace {

using enum WindowId;

constexpr int kChestLevel = 103;
constexpr int kGem = static_cast<int>(ItemType::GEM);

// Taps the chest's level on the map, and waits for the chest to open and make its offer.
void OpenChest(TestGame& game) {
  // Winning everything up to 102 makes 103 the next level, and the map is set to that world before
  // the lobby opens.
  TestGame::CompleteLevelsUpTo(kChestLevel - 1);
  LevelManager& progress = LevelManager::inst();
  progress.m_lastSelectWorld = kChestLevel / GameDefine::LEVEL_ID_MASK;
  progress.SetSelectLevel(progress.m_lastSelectWorld, kChestLevel - 1, true);
  game.GoToLobby();
  game.Run("tap LOBBY theme/" + std::to_string(kChestLevel) + "\n until ENTER_LEVEL_REWARD_BOX");
  game.WaitUntil([] { return playtest::FindWidget(ENTER_LEVEL_REWARD_BOX, "btnNoAd")->Showing(); });
}

// What the gem flight counted in.
int Added() { return CountIn(TestGame::Text(ENTER_LEVEL_REWARD_BOX, "comGEM/txtCntAddEff")); }

TEST(Chest, PaysOnceAsShownWithOrWithoutAVideoAndThenOffersItsLevel) {
  for (const bool withVideo : {false, true}) {
    TestGame game;
    if (withVideo) game.UnlockAds();
    OpenChest(game);
    const Holdings before = Held();
    const int offered = CountIn(TestGame::Text(ENTER_LEVEL_REWARD_BOX, "rewardValue"));
    EXPECT_EQ(playtest::FindWidget(ENTER_LEVEL_REWARD_BOX, "btnAd")->Showing(), withVideo);

    const Vec2 at = playtest::AwaitWidget(game.Driver(), ENTER_LEVEL_REWARD_BOX,
                                          withVideo ? "btnAd" : "btnNoAd");
    // The spot is found once and tapped twice, so a second tap that paid again would show in the
    // holdings.
    playtest::TapAt(game.Driver(), at);
    playtest::TapAt(game.Driver(), at);
    if (withVideo) game.Run("closead");
    game.WaitUntil([] { return playtest::FindWidget(ENTER_LEVEL_REWARD_BOX, "effGem")->visible; });
    const int added = Added();
    // An offer of 10 must add 10 without the video and 20 with it.
    EXPECT_EQ(added, withVideo ? offered * 2 : offered);
    EXPECT_EQ(TestGame::Text(ENTER_LEVEL_REWARD_BOX, "rewardValue"), TimesText(added));
    game.WaitUntil([] {
      return TestGame::Text(ENTER_LEVEL_REWARD_BOX, "comGEM/txtCnt") ==
             std::to_string(TestGame::Count(ItemType::GEM));
    });
    EXPECT_EQ(Change(before), (Holdings{{kGem, added}})) << withVideo;

    game.Run("until ENTER_LEVEL");
    EXPECT_FALSE(TestGame::Shows(ENTER_LEVEL_REWARD_BOX));
    EXPECT_EQ(TestGame::Text(ENTER_LEVEL, "title"),
              LevelCfgManager::inst().GetWorldAndLevelStr(kChestLevel));
    EXPECT_TRUE(LevelManager::inst().IsLevelRewardsBox(kChestLevel));
    // Compared again because moving on to the level must not pay a second time.
    EXPECT_EQ(Change(before), (Holdings{{kGem, added}})) << withVideo;
  }
}

}  // namespace
}  // namespace quib
