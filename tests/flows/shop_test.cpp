/*
 * Checks what the shop, the claim window and the gem video window pay, and when they refuse. The
 * windows are asked for by message or through WinTool, then tapped, and the inventory is compared
 * with what the labels said. A fresh game holds 20 gems, and the expected counts build on that.
 */
#include <gmock/gmock.h>

#include "data/player/char_model.h"
#include "engine/widgets/widget.h"
#include "framework/core/core.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_tool.h"
#include "tests/support/test_game.h"
#include "ui/common/store/claim_links.h"

namespace quib {
namespace {

using enum WindowId;

void OpenShop(ItemType wanted) { MsgExchangeItemAction::inst().Send(wanted); }

bool IsGreyed(const char* row) {
  // Rows go by their place in the list: in the gem shop 0 is the video and 1 the purchase with
  // coins.
  return playtest::FindWidget(EXCHANGE_ITEM, std::string("itemList/itemList/") + row + "/btnBuy")
      ->greyed;
}

TEST(Shop, SellsOnceHoweverFastOneSpotIsTapped) {
  TestGame game;
  OpenShop(ItemType::LIFE);
  const Vec2 buy =
      playtest::AwaitWidget(game.Driver(), EXCHANGE_ITEM, "itemList/itemList/1/btnBuy");
  playtest::TapAt(game.Driver(), buy);
  playtest::TapAt(game.Driver(), buy);
  // The claim window may cover the shop, so it is cleared away before the third tap at the old
  // spot. 20 gems less one price of 6 leave 14.
  if (TestGame::Shows(CLAIM_REWARD)) game.Run("tap CLAIM_REWARD btnClaim");
  playtest::TapAt(game.Driver(), buy);
  game.WaitUntil([] { return !TestGame::Shows(EXCHANGE_ITEM); }, 1);
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 14);
  EXPECT_EQ(TestGame::Count(ItemType::LIFE), 4);
}

TEST(Shop, GreysRowsUntilTheyCanBePaid) {
  TestGame game;
  OpenShop(ItemType::GEM);
  EXPECT_TRUE(IsGreyed("1"));
  EXPECT_EQ(TestGame::Text(EXCHANGE_ITEM, "txtCoin"), "0") << "the coins that the gem costs";
  CharModel::inst().AddItemCnt(ItemType::COIN, 90, "test");
  EXPECT_FALSE(IsGreyed("1"));
  EXPECT_EQ(TestGame::Text(EXCHANGE_ITEM, "txtCoin"), "90");

  game.UnlockAds();
  EXPECT_FALSE(IsGreyed("0"));
  game.Run("tap EXCHANGE_ITEM itemList/itemList/0/btnBuy \n closead \n until CLAIM_REWARD");
  // The label still shows the 20 from before, though the inventory already holds 25.
  EXPECT_EQ(TestGame::Text(CLAIM_REWARD, "comGEM/txtCnt"), "20");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 25);
  EXPECT_TRUE(IsGreyed("0"));
}

TEST(Shop, GreysTheVideoRowWhileVideosAreLockedThoughOneIsLoaded) {
  TestGame game;
  // The second level loads a video ahead of the win that unlocks them.
  game.Run("level 2");
  // Waits until a video is there, so that the grey row can come from the lock alone.
  game.WaitUntil([] { return AdTool::inst().IsRewardAvaiable(); });
  OpenShop(ItemType::GEM);
  game.Run("until EXCHANGE_ITEM");
  EXPECT_TRUE(IsGreyed("0"));
}

TEST(Shop, PausesFreePlayButLeavesThePauseMenuInCharge) {
  TestGame game;
  game.Run("level 1");
  for (const bool fromPauseMenu : {false, true}) {
    // In the second round the game is paused already, and closing the shop has to leave it so; in
    // the first the shop's own pause must end with it.
    if (fromPauseMenu) Core::inst().Pause(true);
    game.Wait(0.5);
    OpenShop(ItemType::LIFE);
    game.Run("until EXCHANGE_ITEM \n wait 0.5");
    EXPECT_FALSE(Core::inst().IsPlayState());
    game.Run("tap EXCHANGE_ITEM btnClose \n wait 0.5");
    EXPECT_EQ(Core::inst().IsPlayState(), !fromPauseMenu);
  }
}

TEST(Claim, GrantsADoublingOfferOnceAsShown) {
  TestGame game;
  game.UnlockAds();
  // The rounds build on each other: 20 and 4 make 24, then the doubled 4 adds 8 and makes 32.
  for (const auto& [button, gems] : {std::pair{"btnNoAd", 24}, {"btnDouble", 32}}) {
    const int before = TestGame::Count(ItemType::GEM);
    MsgClaimRewardAction::inst().Send(ItemId(ItemType::GEM).value, 4, "bet", true, true, 0, true);
    EXPECT_EQ(TestGame::Text(CLAIM_REWARD, "comGEM/txtCnt"), std::to_string(before));
    const Vec2 at = playtest::AwaitWidget(game.Driver(), CLAIM_REWARD, button);
    playtest::TapAt(game.Driver(), at);
    playtest::TapAt(game.Driver(), at);
    game.Run("closead");
    game.WaitUntil(
        [&] { return TestGame::Text(CLAIM_REWARD, "comGEM/txtCnt") == std::to_string(gems); });
    game.WaitUntil([] { return !TestGame::Shows(CLAIM_REWARD); }, 1);
    EXPECT_EQ(TestGame::Count(ItemType::GEM), gems) << button;
  }
}

TEST(Claim, ChecksOnlyTheHeroWhosePieceItShowed) {
  TestGame game;
  std::vector<int> checked;
  Singleton<ClaimLinks>().checkUnlockHero = {&game, [&](int hero) { checked.push_back(hero); }};
  // Piece 2 comes before piece 1, so the expected 2, 1 follows the items shown and not a running
  // count; the life in between must add nothing.
  for (const ItemId item : {ItemType::HERO_PIECE_2, ItemType::LIFE, ItemType::HERO_PIECE_1}) {
    MsgClaimRewardAction::inst().Send(item.value, 1, "test", true, true);
    game.Run("tap CLAIM_REWARD btnClaim");
  }
  EXPECT_THAT(checked, testing::ElementsAre(2, 1));
}

TEST(GemVideo, PaysAndStaysAwayUnlessTheBoxIsCleared) {
  TestGame game;
  game.UnlockAds();
  WinTool::OpenWindow(REWARD_AD_DIALOG, {true});
  // One tap clears the box, which is ticked at first. Closing without a video keeps the window
  // due; below, the box is left ticked and the paid video turns the window off.
  game.Run("tap REWARD_AD_DIALOG tgRemind \n tap REWARD_AD_DIALOG closeBtn \n wait 0.5");
  EXPECT_TRUE(CharModel::inst().IsShowAdDialog.Get());

  WinTool::OpenWindow(REWARD_AD_DIALOG, {true});
  game.Run("tap REWARD_AD_DIALOG btnAd \n closead \n tap CLAIM_REWARD btnClaim \n wait 0.5");
  EXPECT_FALSE(CharModel::inst().IsShowAdDialog.Get());
  EXPECT_FALSE(TestGame::Shows(REWARD_AD_DIALOG));
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 25);
}

}  // namespace
}  // namespace quib
