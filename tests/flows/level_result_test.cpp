/*
 * Plays levels to a win or a loss and checks the windows, payments and events that follow. The
 * tests start a LevelFlow, or a plain TestGame where the first levels matter, drive it by script,
 * and compare gems, reported events and open windows. A loss is forced through LoseLastLife or by
 * running the clock down instead of being played out.
 */
#include "data/player/char_model.h"
#include "data/progress/level_manager.h"
#include "engine/widgets/widget.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "services/ads/ad_tool.h"
#include "tests/flows/level_flow.h"

namespace quib {
namespace {

int Gems() { return TestGame::Count(ItemType::GEM); }

TEST(LevelWon, PaysTheFirstRewardOnceAndRecordsTheStars) {
  LevelFlow game;
  const int gems = Gems();
  game.Run("down right \n until FIRST_REWARD \n up right");
  // The spot is looked up once and tapped twice, so the second tap lands there whether or not the
  // button has gone; one payment of 3 gems must come of it.
  const Vec2 claim = playtest::AwaitWidget(game.Driver(), WindowId::FIRST_REWARD, "btnClaim");
  playtest::TapAt(game.Driver(), claim);
  playtest::TapAt(game.Driver(), claim);
  game.Run("until COMPLETE");
  EXPECT_EQ(Gems(), gems + 3);
  EXPECT_EQ(LevelManager::inst().GetAllWorldStarCount(), 3);
  EXPECT_TRUE(game.Reported("Level_Finish"));
  game.Run("tap COMPLETE btnWorld \n until LOBBY");
}

TEST(LevelWon, AVideoMultipliesTheRewardAndSparesTheInterstitial) {
  for (const bool video : {true, false}) {
    LevelFlow game;
    game.UnlockAds();
    const int gems = Gems();
    game.WinLevel();
    game.Run(video ? "tap FIRST_REWARD btnAd \n closead" : "tap FIRST_REWARD btnNoAd");
    game.Run("until COMPLETE \n wait 0.5");
    // The plain reward is 3 gems and the video doubles it to 6; the interstitial comes just for
    // the player who took no video.
    EXPECT_EQ(Gems(), gems + (video ? 6 : 3));
    EXPECT_EQ(TestGame::ShowsAd(), !video);
  }
}

TEST(LevelWon, TheFirstLevelUnlocksInterstitialsAndTheSecondVideos) {
  TestGame game;
  const AdTool& ads = AdTool::inst();
  game.Run("level 1");
  game.WinLevel();
  EXPECT_TRUE(ads.IsAdUnlock());
  EXPECT_FALSE(ads.IsRewardUnlock());

  game.Run("level 2 \n wait 1");
  EXPECT_FALSE(ads.IsRewardUnlock()) << "playing it is not enough";
  game.WinLevel();
  EXPECT_TRUE(ads.IsRewardUnlock());
}

TEST(LevelLost, TheFirstReviveIsFreeAndTheNextCostsGemsOrAVideo) {
  LevelFlow game;
  game.UnlockAds();
  TestGame::SetCount(ItemType::GEM, 10);
  struct Case {
    const char* choice;
    int gemsLeft;
  };
  // One game runs through the cases in this order, each starting from what the last one left: the
  // free revive keeps 10 gems, the next costs 5, and the video leaves those 5 alone.
  for (const Case& c :
       {Case{"btnGEM", 10}, Case{"btnGEM", 5}, Case{"btnAd \n wait 8 \n closead", 5}}) {
    game.LoseLastLife();
    game.Run(std::string("tap REVIVE ") + c.choice + "\n wait 0.3");
    EXPECT_EQ(Gems(), c.gemsLeft) << c.choice;
    EXPECT_TRUE(GameController::GetSingleton().isGameRunning()) << c.choice;
  }
  EXPECT_TRUE(game.Reported("Level_Revive", "videoads"));
}

TEST(LevelLost, TheOfferWaitsForTheShopRunsOutAndLeadsToARestart) {
  LevelFlow game;
  CharModel::inst().IsFreeRevive.Set(false);
  TestGame::SetCount(ItemType::GEM, 0);
  game.LoseLastLife();
  game.Run("tap REVIVE btnGEM \n until EXCHANGE_ITEM \n wait 10");
  EXPECT_EQ(TestGame::Text(WindowId::REVIVE, "txtTime"), "5");
  // The ten seconds in the shop took nothing from the offer's 5, and 4 of them pass here, so the
  // offer must still stand.
  game.Run("tap EXCHANGE_ITEM btnClose \n wait 4");
  EXPECT_FALSE(TestGame::Shows(WindowId::FAILED));

  game.Run("until FAILED 2 \n tap FAILED btnRestart \n tap ENTER_LEVEL btnPlay2");
  game.Run("until LOADGAME \n until GAME");
  EXPECT_TRUE(game.Reported("Level_Restart", "revive"));
  EXPECT_EQ(TestGame::Text(WindowId::GAME, "txtLife"), "004")
      << "three spare lives and the one in play";
  EXPECT_GT(game.Travel("down right \n wait 1"), 1);
}

TEST(LevelLost, ATimeOutIsBoughtOffOnceForEightGems) {
  LevelFlow game;
  TestGame::SetCount(ItemType::GEM, 20);
  const auto runClockDown = [] {
    const int left = static_cast<int>(GameModel::inst().CurLevelTime());
    // The amount is negative, so it takes time away: with 100.6 seconds left the cast gives 100,
    // the message carries -98, and about 2.6 remain.
    Message::Send(MsgType::ITEM_USE, ItemCollectInfo{ItemType::TIME, 2 - left});
  };
  runClockDown();
  EXPECT_TRUE(playtest::FindWidget(WindowId::GAME, "warningFrame")->Showing());
  game.Run("tap REVIVE btnGEM \n wait 1.2");
  EXPECT_EQ(Gems(), 12);
  EXPECT_EQ(TestGame::Text(WindowId::GAME, "txtTime"), "59");

  // The second time out goes straight to the failed window, with no offer to buy more time.
  runClockDown();
  game.Run("tap FAILED btnWorld \n until LOBBY");
  EXPECT_TRUE(game.Reported("Level_Giveup"));
}

TEST(LevelLost, ARefusalBringsAnInterstitialAndThenTheFailedWindow) {
  LevelFlow game;
  game.UnlockAds();
  game.LoseLastLife();
  game.Run("tap REVIVE btnClose \n wait 0.5");
  EXPECT_TRUE(TestGame::ShowsAd());
  game.Run("closead \n until FAILED");
  EXPECT_FALSE(LevelFlow::Playing());
}

TEST(GiftBox, GivesNothingUnopenedAndItsBoostOnceEvenAfterAnInterstitial) {
  LevelFlow game;
  game.UnlockAds();
  const auto used = [&] {
    return std::ranges::count_if(game.events, [](const std::string& line) {
      return line.starts_with("Item_Consume") && line.find("ReviveGameStart") != std::string::npos;
    });
  };
  WinTool::OpenWindow(WindowId::GAME_REWARD, {GameRewardType::lackOfItem});
  // The first closead ends the video, the second the interstitial that follows the closing of the
  // box; the boost must not be handed out again after either.
  game.Run("tap GAME_REWARD btnAd \n closead \n tap GAME_REWARD btnClose \n wait 0.5 \n closead");
  game.Wait(0.5);
  EXPECT_EQ(used(), 1);

  WinTool::OpenWindow(WindowId::GAME_REWARD, {GameRewardType::lackOfItem});
  game.Run("tap GAME_REWARD btnSkip \n wait 0.5 \n closead \n wait 0.5");
  // Still the one from the first box, since skipping the second gives no boost.
  EXPECT_EQ(used(), 1);
  EXPECT_TRUE(LevelFlow::Playing());
}

}  // namespace
}  // namespace quib
