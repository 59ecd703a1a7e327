/*
 * Follows the player's items through grants, spending, trades and the vitality that returns with
 * time. Each test starts a TestData on the small tables below and reads the effects from item
 * counts, logged events and opened windows. A restart rebuilds the game from what was saved, and
 * the function given to Restart can alter the saved values or the clock first. CharModel holds the
 * counts, and both StoresController and UserController change them, so the tests compare counts
 * after each action.
 */
#include <gmock/gmock.h>

#include "data/links.h"
#include "data/player/char_model.h"
#include "data/player/stores_controller.h"
#include "data/player/user_controller.h"
#include "framework/core/core.h"
#include "tests/support/test_data.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemType;

// A new player gets 250 coins, 9 gems and 2 vitality. Vitality returns at 1 point per 600 seconds
// up to 10, and 100 coins make one gem. Goods 1 cost 5 gems for 3 lives; goods 2 are paid for with
// a video and have no price.
constexpr char kTables[] = R"(
    inits { itemId: 1 itemValue: 250 } inits { itemId: 11 itemValue: 9 } inits { itemId: 12 itemValue: 2 }
    constants { RATE_COIN_TO_GEM: 100 MAX_VITALITY: 10 RECOVER_VITALITY_TIME: 600 RECOVER_VITALITY_NUM: 1 }
    merchandises { typeId: 1 ConsumeType: 11 ConsumeValue: 5 GetType: 7 GetValue: 3 }
    merchandises { typeId: 2 ConsumeType: -1 GetType: 7 GetValue: 1 })";

CharModel& Inventory() { return CharModel::inst(); }
int Count(ItemType type) { return Inventory().GetItemCnt(type); }

TEST(Inventory, GrantsTheFirstItemsOnceUnlessItsTextIsDamaged) {
  TestData game(kTables);
  // The 250 coins are granted as well but leave no event.
  EXPECT_THAT(game.events, ElementsAre("Item_Produce source=Init type=GEM vol=9",
                                       "Item_Produce source=Init type=VITALITY vol=2"));
  EXPECT_EQ(PrefsManager::inst().GetString("char_item"), R"({"1":250,"11":9,"12":2})");
  // Spending everything separates an empty inventory from a new one: after the restart the counts
  // stay 0 and nothing is granted again. Only text that cannot be parsed brings the first items
  // back.
  for (const ItemType type : {COIN, GEM, VITALITY}) Inventory().UseItem(type, Count(type), "Shop");
  game.Restart();
  EXPECT_EQ(Count(GEM), 0);
  game.Restart([] { PrefsManager::inst().SetString("char_item", "{oops"); });
  EXPECT_EQ(Count(GEM), 9);
}

TEST(Inventory, SpendsOnlyWhatItHolds) {
  TestData game(kTables);
  game.events.clear();
  std::vector<int> updates;
  Inventory().AddListener(CharEvent::ITEM_UPDATE,
                          {&game, [&](int type) { updates.push_back(type); }});

  // Asking for 0 of an item succeeds even when none is held. The last argument, false, turns the
  // call into a mere check: 9 gems are affordable and 10 are not, but nothing is taken and the
  // gems do not count as used.
  EXPECT_TRUE(Inventory().UseItem(LIFE, 0, "Shop"));
  EXPECT_TRUE(Inventory().UseItem(GEM, 9, "Shop", false));
  EXPECT_FALSE(Inventory().UseItem(GEM, 10, "Shop", false));
  EXPECT_TRUE(game.Logged("tip Not enough gems!"));
  EXPECT_FALSE(Inventory().HasUsedItem(GEM));

  EXPECT_TRUE(Inventory().UseItem(GEM, 4, "Revive"));
  EXPECT_TRUE(Inventory().HasUsedItem(GEM));
  // 250 coins at 100 each give 2 gems and leave 50, too few for a second exchange. The gems go 9 -
  // 4 + 2 = 7.
  EXPECT_TRUE(Inventory().ExchangeExtraCoinToGem());
  EXPECT_FALSE(Inventory().ExchangeExtraCoinToGem());
  EXPECT_EQ(std::pair(Count(COIN), Count(GEM)), std::pair(50, 7));
  EXPECT_THAT(updates, ElementsAre(11, 1, 11));
  EXPECT_THAT(game.events, ElementsAre("Item_Consume source=Revive type=GEM vol=4",
                                       "Item_Produce source=CoinExchange type=GEM vol=2"));

  // 7 more than INT32_MAX does not fit, so the count stops at the maximum instead of wrapping.
  Inventory().AddItemCnt(GEM, INT32_MAX, "Shop");
  EXPECT_EQ(Count(GEM), INT32_MAX);
}

TEST(Inventory, UnlocksInterstitialsAfterThreeMinutesOfPlayOverAllRuns) {
  bool unlocked = false;
  TestData game(kTables, [&] { DataLinks::Get().unlockAd = Unowned([&] { unlocked = true; }); });
  // Play time adds up to 100 + 79 = 179 seconds over the two runs, just short of 180. The 5
  // seconds under Pause must not count; the 2 after Resume reach 181.
  game.frameSeconds = 0.25f;
  game.Run(100);
  // The time is saved in milliseconds, and saving by hand brings the stored value up to date
  // before it is read.
  PrefsManager::inst().ManualySave();
  EXPECT_NEAR(PrefsManager::inst().GetInt("game_time"), 100'000, 100);
  game.Restart();
  game.Run(79);
  Core::inst().Pause();
  game.Run(5);
  EXPECT_FALSE(unlocked);
  Core::inst().Resume();
  game.Run(2);
  EXPECT_TRUE(unlocked);
}

TEST(Trade, PaysDeliversAndAnswers) {
  struct Case {
    const char* name;
    StoresController::Trade trade;
    std::string answer;
    int gems;
    int lives;
    bool showsWindow;
  };
  const Case cases[] = {
      {"row", {.typeId = 1}, "succeed", 4, 3, true},
      {"unknown row", {.typeId = 9}, "failed", 9, 0, false},
      {"too dear", {.consumeValue = 10, .getType = LIFE, .getValue = 1}, "failed", 9, 0, false},
      {"no currency", {.consumeType = NONE, .getType = LIFE, .getValue = 1}, "failed", 9, 0, false},
      {"unseen", {.getType = LIFE, .getValue = 2, .isShowUI = false}, "succeed", 9, 2, false},
      {"only shown", {.getType = LIFE, .getValue = 2, .isGetItem = false}, "succeed", 9, 0, true},
      {"doubling offer",
       {.getType = GEM, .getValue = 4, .isShowUI = false, .isDouble = true},
       "succeed",
       9,
       0,
       true},
  };
  // Taken by value because the callbacks are filled in for this round's game, which owns them. The
  // expected windows are built as a vector of one or zero copies, from the bool.
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    TestData game(kTables);
    std::string answer;
    c.trade.succeed = {&game, [&] { answer += "succeed"; }};
    c.trade.failed = {&game, [&] { answer += "failed"; }};
    StoresController::ConvertMerchandise(c.trade);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(std::pair(Count(GEM), Count(LIFE)), std::pair(c.gems, c.lives));
    EXPECT_EQ(game.windows, std::vector<std::string>(c.showsWindow, "CLAIM_REWARD"));
  }
}

TEST(Trade, ByVideoDeliversAtTheRewardEvenAfterItsWindowHasGone) {
  TestData game(kTables);
  // The link keeps the reward instead of calling it, so the test decides when the video ends.
  Action reward;
  DataLinks::Get().showVideo = {&game,
                                [&](const std::string& place, Action onReward, const Action&) {
                                  EXPECT_EQ(place, "Shop");
                                  reward = std::move(onReward);
                                }};
  {
    // The shop owns the succeed callback and is destroyed before the reward arrives. The callback
    // must then stay silent, while the purchase itself still goes through.
    Tracked shop;
    StoresController::ConvertMerchandise({.typeId = 2,
                                          .succeed = {&shop, [] { ADD_FAILURE(); }},
                                          .isShowUI = false,
                                          .isDouble = true});
  }
  EXPECT_THAT(game.windows, IsEmpty());
  reward();
  // Unlike the free doubling offer above, a trade paid by video has delivered its item by the time
  // the window is open.
  EXPECT_EQ(Count(LIFE), 1);
  EXPECT_THAT(game.windows, ElementsAre("CLAIM_REWARD"));
  EXPECT_EQ(StoresController::GetGoodsPriceTxt(1) + StoresController::GetGoodsPriceTxt(2), "5");
}

TEST(Vitality, CatchesUpOnTheTimeTheGameWasClosed) {
  struct Case {
    int secondsClosed;
    int vitality;
    const char* countdown;
  };
  // What is left of a period counts towards the next point; a clock set back starts one now.
  for (const Case c : {Case{599, 2, "0:01"},
                       {601, 3, "9:59"},
                       {1200, 4, "10:00"},
                       {45 * 60, 6, "5:00"},
                       {86400, 10, "0:00"},
                       {-1200, 2, "10:00"},
                       {-5 * 86400, 2, "10:00"}}) {
    TestData game(kTables);
    // Creating the controller starts the countdown at the current clock, with 2 points held. After
    // 45 minutes, 2700 / 600 gives 4 whole periods and 300 seconds over: 6 points and 5:00 left. A
    // whole day would give 144 points but stops at 10, where the countdown rests at 0:00.
    UserController::inst();
    game.Restart([&] { game.clock->Advance(c.secondsClosed); });
    EXPECT_EQ(UserController::inst().GetRecoverVitTime(), c.countdown) << c.secondsClosed;
    EXPECT_EQ(Count(VITALITY), c.vitality) << c.secondsClosed;
  }
}

TEST(Vitality, GrantsOnePointEachTimeTheCountdownRunsOut) {
  const TestData game(kTables);
  UserController& controller = UserController::inst();
  // Two points fell due while nothing asked, the second at 1200 s.
  game.clock->Advance(1300);
  // Each call grants at most one point and shows 0:00 when it does. Of the two points due, the
  // first leaves 10 - 3 = 7 missing and the second 6. The next falls due at 1800 s, and 1800 -
  // 1300 = 500 s is 8:20.
  EXPECT_EQ(controller.GetRecoverVitTime(), "0:00");
  EXPECT_EQ(controller.GetRecoverVit(), 7);
  EXPECT_EQ(game.events.back(), "Item_Produce source=AutoRecovery type=VITALITY vol=1");
  EXPECT_EQ(controller.GetRecoverVitTime(), "0:00");
  EXPECT_EQ(controller.GetRecoverVitTime(), "8:20");
  EXPECT_EQ(controller.GetRecoverVit(), 6);
}

// A clock set back while the game runs leaves a countdown longer than a period, which would hold
// every point back until the clock came round again.
TEST(Vitality, RunsOnFromNowWhenTheClockIsSetBack) {
  for (const int daysBack : {1, 5}) {
    const TestData game(kTables);
    UserController& controller = UserController::inst();
    game.clock->Advance(-daysBack * 86400);
    EXPECT_EQ(controller.GetRecoverVitTime(), "10:00") << daysBack;
    // Ten periods are two more than the 8 points missing, so this also checks that the count stops
    // at 10.
    for (int period = 0; period < 10; ++period) {
      game.clock->Advance(600);
      controller.GetRecoverVitTime();
    }
    EXPECT_EQ(Count(VITALITY), 10) << daysBack;
  }
}

TEST(Vitality, TakesAnUnreadableTimeForNone) {
  TestData game(kTables);
  // The two numbers are the limits of a signed 64-bit integer, where subtracting the clock could
  // overflow. They are treated like plain text: a fresh period starts and no points are granted.
  for (const char* stored : {"soon", "9223372036854775807", "-9223372036854775808"}) {
    game.Restart([&] { PrefsManager::inst().SetString("char_recover_sprite_time", stored); });
    EXPECT_EQ(UserController::inst().GetRecoverVitTime(), "10:00") << stored;
    EXPECT_EQ(Count(VITALITY), 2);
  }
}

}  // namespace
}  // namespace quib
