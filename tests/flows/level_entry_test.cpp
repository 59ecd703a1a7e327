/*
 * Checks what stands between choosing a level and playing it: vitality, missing stars, the shops
 * and the network. The fixture brings a fresh game to the lobby with small level tables, and a
 * test then sets the player's counts and chooses a level. The choice opens the entry window or the
 * one about missing stars, and taps lead on from there. The counts at the end show what was paid,
 * and that it was paid once.
 */
#include <gmock/gmock.h>

#include "data/progress/level_manager.h"
#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "engine/widgets/widget.h"
#include "framework/defs/game_define.h"
#include "level/controller/game_controller.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using enum WindowId;
using testing::Contains;

// Level 101 costs 2 vitality. Level 102 costs the same but also asks for 4 stars, which the
// fixture's player doesn't have.
constexpr char kLevels[] = R"(
    levels { nId: 1 nLevelTime: 60 }
    levels { nId: 101 unlockLevel: 1 nLevelTime: 60 nPlayCost: 2 }
    levels { nId: 102 unlockLevel: 101 nLevelTime: 60 nPlayCost: 2 unlockStar: 4 })";

class LevelEntry : public testing::Test {
 protected:
  // The game member is built before this body runs, so there is progress to change. The levels are
  // completed and the world selected before the lobby opens on them.
  LevelEntry() {
    TestGame::CompleteLevelsUpTo(101);
    LevelManager::inst().m_lastSelectWorld = 1;
    game_.GoToLobby();
  }

  // Goes straight to the controller, so a test doesn't depend on finding the level on the map.
  static void Choose(int levelId) { GameController::GetSingleton().EnterLevel(levelId, false); }

  TestGame game_{{.tables = kLevels,
                  .sketches = {{1, TestGame::kShortCourse},
                               {101, TestGame::kShortCourse},
                               {102, TestGame::kShortCourse}}}};
};

TEST_F(LevelEntry, PaysOnceAndCannotBeTurnedBack) {
  game_.Run("tap LOBBY theme/101 \n until ENTER_LEVEL");
  EXPECT_EQ(TestGame::Text(ENTER_LEVEL, "title2"), "2-01");
  // Both places are noted before the first tap, and the taps then go to bare points, whatever has
  // become of the buttons by then. The close among them must not undo the entry.
  const Vec2 play = playtest::AwaitWidget(game_.Driver(), ENTER_LEVEL, "btnPlay2");
  const Vec2 close = playtest::AwaitWidget(game_.Driver(), ENTER_LEVEL, "btnClose2");
  for (const Vec2 at : {play, play, close, play}) playtest::TapAt(game_.Driver(), at);
  game_.Run("until GAME");
  // From 30, one payment of 2 leaves 28; a second would have left 26.
  EXPECT_EQ(TestGame::Count(ItemType::VITALITY), 28);
  EXPECT_EQ(GameController::GetSingleton().LevelId(), 101);
}

TEST_F(LevelEntry, LeadsFromNoVitalityThroughBothShops) {
  // Short on both counts: 1 vitality against a cost of 2, and too few gems to buy more. The first
  // purchase therefore leads on to the shop that takes coins.
  TestGame::SetCount(ItemType::VITALITY, 1);
  TestGame::SetCount(ItemType::GEM, 4);
  TestGame::SetCount(ItemType::COIN, 90);
  Choose(101);
  game_.Run("tap ENTER_LEVEL btnPlay2 \n tap EXCHANGE_ITEM itemList/itemList/1/btnBuy \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(ENTER_LEVEL));
  // Both shops use the same window and path, so the price of 90 tells that the coin shop is now
  // the one shown.
  EXPECT_EQ(TestGame::Text(EXCHANGE_ITEM, "itemList/itemList/1/btnBuy/price"), "90");
  game_.Run("tap EXCHANGE_ITEM itemList/itemList/1/btnBuy \n tap CLAIM_REWARD btnClaim");
  game_.WaitUntil([] { return !TestGame::Shows(EXCHANGE_ITEM); });

  // The second visit spends the gems, the 4 held and those just bought, and lifts vitality from 1
  // to 11.
  Choose(101);
  game_.Run(R"(tap ENTER_LEVEL btnPlay2
               tap EXCHANGE_ITEM itemList/itemList/1/btnBuy
               tap CLAIM_REWARD btnClaim)");
  EXPECT_EQ(TestGame::Count(ItemType::COIN), 0);
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 0);
  EXPECT_EQ(TestGame::Count(ItemType::VITALITY), 11);
}

TEST_F(LevelEntry, KeepsTheLobbysCountersAwayWhileAShopHasItsOwn) {
  // A function rather than a value, so that the bar's state is read afresh after each step.
  const auto barShown = [] { return playtest::FindWidget(LOBBY, "topBar")->visible; };
  TestGame::SetCount(ItemType::VITALITY, 1);
  Choose(101);
  game_.Run("until ENTER_LEVEL");
  EXPECT_FALSE(barShown());
  game_.Run("tap ENTER_LEVEL btnPlay2 \n until EXCHANGE_ITEM \n wait 0.5");
  EXPECT_FALSE(barShown());
  game_.Run("tap EXCHANGE_ITEM btnClose \n wait 0.5");
  EXPECT_TRUE(barShown());
}

TEST_F(LevelEntry, WaivesMissingStarsForTenGemsOnce) {
  TestGame::SetCount(ItemType::GEM, 25);
  Choose(102);
  const Vec2 pay = playtest::AwaitWidget(game_.Driver(), StarLackDialog, "btnGem");
  EXPECT_THAT(game_.events, Contains("collect_star level=102 currentStar=0"));
  // Two quick taps are charged once: 25 less 10 is 15, where a double charge would leave 5.
  playtest::TapAt(game_.Driver(), pay);
  playtest::TapAt(game_.Driver(), pay);
  game_.Run("tap ENTER_LEVEL btnClose2 \n wait 0.5");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 15);
  // The stars are still missing, yet the entry window opens directly, so the payment has been
  // remembered although the level wasn't played.
  Choose(102);
  EXPECT_TRUE(TestGame::Shows(ENTER_LEVEL));
}

TEST_F(LevelEntry, KeepsTheLevelShutUntilGemsOrAVideoOpenIt) {
  // One gem short of the price of 10, so the button leads to the shop, and leaving that without
  // buying must not open the level.
  TestGame::SetCount(ItemType::GEM, 9);
  game_.UnlockAds();
  Choose(102);
  game_.Run("tap StarLackDialog btnGem \n tap EXCHANGE_ITEM btnClose \n wait 0.5");
  EXPECT_FALSE(LevelManager::inst().GetLevelInfo(102)->m_isAdUnload);

  Choose(102);
  game_.Run("tap StarLackDialog btnAd \n closead \n until ENTER_LEVEL");
  EXPECT_TRUE(LevelManager::inst().GetLevelInfo(102)->m_isAdUnload);
  EXPECT_EQ(TestGame::Count(ItemType::GEM), 9);
}

TEST_F(LevelEntry, RefusesLaterLevelsToTheOfflineTestGroup) {
  // The refusal is set up by the switch, the last level free of the check, the test group and the
  // lost network together. Level 101 lies beyond the limit of 1, while level 1 doesn't and still
  // starts at the end.
  GameDefine::Switches().IS_CHECK_NETWORK = true;
  GameDefine::Switches().CHECK_NETWORK_LEVEL = 1;
  Singleton<Preferences>().SetString("ab_test_group", "A");
  Singleton<Device>().network = Reachability::NotReachable;
  Choose(101);
  game_.Run("tap ENTER_LEVEL btnPlay2 \n wait 0.5");
  EXPECT_TRUE(TestGame::Shows(TIPS));
  // The refusal comes before any payment, so the full 30 are still there.
  EXPECT_EQ(TestGame::Count(ItemType::VITALITY), 30);

  game_.Run("tap ENTER_LEVEL btnClose2 \n wait 0.5");
  Choose(1);
  game_.Run("tap ENTER_LEVEL btnPlay2 \n until GAME");
}

}  // namespace
}  // namespace quib
