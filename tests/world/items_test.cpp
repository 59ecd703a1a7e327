/*
 * Walks the hero through small levels drawn as text and checks what gets collected, how often and
 * in which order. Each test builds its own TestLevel, holds a direction for a fixed time, then
 * reads the log in level.collected or a total from Collected(). Definitions above a map give its
 * letters their meaning, and a star's index is its digit less one.
 */
#include <gmock/gmock.h>

#include "level/buffs/hero_buffs.h"
#include "level/items/item_collect.h"
#include "tests/support/test_level.h"
#include "world/items/pick_ups.h"
#include "world/items/piggy_bank.h"

namespace quib {
namespace {

using enum ItemType;
using testing::ElementsAre;

TEST(Items, AreEachCollectedOnceAtEveryFrameRate) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(
        "t = PowerUp kind=Time\n"
        "l = PowerUp kind=Life\n"
        "i = PowerUp kind=Invincible\n"
        "| H c a 2 t l i  \n"
        "|##################",
        {.rate = rate});
    int applesCounted = 0;
    Message::AddListener(MsgType::BOSS_BULLET_COLLECTED, {&level, [&] { ++applesCounted; }});
    level.Hold(TestLevel::kRight, 2.5f);
    // Walking back over the same tiles would log an item twice if it were still there, and
    // ElementsAre allows no extra entry.
    level.Hold(TestLevel::kLeft, 2.5f);
    using Info = ItemCollectInfo;
    EXPECT_THAT(level.collected,
                ElementsAre(Info{COIN, 1, 0}, Info{BULLET, 1, 0}, Info{STAR, 1, 1},
                            Info{TIME, 30, 0}, Info{LIFE, 1, 0}, Info{INVINCIBLE, 1, 0}));
    EXPECT_EQ(applesCounted, 1);
    EXPECT_TRUE(TestLevel::HeroObject().Get<InvincibleBuff>());
  }
}

TEST(Items, AMagnetDrawsInCoinsButNoStar) {
  TestLevel level(
      "m = PowerUp kind=Magnet\n"
      "|   cc1\n"
      "|\n"
      "|\n"
      "| H m\n"
      "|########");
  level.Hold(TestLevel::kRight, 0.4f);
  level.Run(2);
  EXPECT_EQ(level.Collected(COIN), 2);
  EXPECT_EQ(level.Collected(STAR), 0);
}

TEST(Stars, TakenInAnEarlierPlayStayHidden) {
  TestLevel level(
      "| H 1 2 3   \n"
      "|###########",
      {.takenItems = {LevelItemId(STAR, 1)}});
  // The digit 2 has index 1, the star already taken, so only 0 and 2 are logged.
  level.Hold(TestLevel::kRight, 2);
  EXPECT_THAT(level.collected,
              ElementsAre(ItemCollectInfo{STAR, 1, 0}, ItemCollectInfo{STAR, 1, 2}));
}

TEST(PiggyBank, PaysExactlyItsGold) {
  for (const auto rate : kEveryFrameRate) {
    // Zero gold is the edge case: the pig must still vanish, but leave no coin to pick up.
    for (const int gold : {0, 8}) {
      TestLevel level("G = PiggyBank gold=" + std::to_string(gold) +
                          "\n|   H   G        \n"
                          "|################",
                      {.rate = rate});
      ASSERT_EQ(TestLevel::All<ItemPig>().size(), 1);
      level.Hold(TestLevel::kRight, 0.6f);
      level.Run(3);
      EXPECT_TRUE(TestLevel::All<ItemPig>().empty());
      level.Hold(TestLevel::kRight, 2);
      level.Hold(TestLevel::kLeft, 3);
      EXPECT_EQ(level.Collected(COIN), gold);
    }
  }
}

TEST(CoinSwitch, DropsCoinsThatCanBeCaughtOrAreLost) {
  for (const bool runsOn : {true, false}) {
    TestLevel level(
        "s = CoinSwitch\n"
        "| H  s\n"
        "|################");
    level.Hold(TestLevel::kRight, runsOn ? 2 : 0.45f);
    level.Run(3);
    int lost = 0;
    for (const auto& coin : TestLevel::All<ItemCoin>()) lost += coin->GetObject().Active() ? 0 : 1;
    // A caught coin must not be listed as inactive too, and a missed one must not stay active, or
    // the sum differs from 6.
    EXPECT_EQ(lost + level.Collected(COIN), 6);
    EXPECT_GT(runsOn ? level.Collected(COIN) : lost, 0);
  }
}

}  // namespace
}  // namespace quib
