/*
 * Puts a hero in small text-drawn levels through deaths, revivals, a win and idle rest, and checks
 * lives, hero state, place and the windows that open. A test builds a TestLevel, acts through
 * Kill, messages, held keys or the GameController, lets simulated time pass, then reads the
 * outcome. Many waits end just short of a time limit or just past it, so changing one shifts the
 * sums that later steps rest on. Kill needs a level to exist, since it takes its target from
 * TestLevel::HeroObject().
 */
#include <gmock/gmock.h>

#include "data/player/char_model.h"
#include "engine/physics/physics.h"
#include "framework/core/core.h"
#include "level/buffs/hero_buffs.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

using testing::ElementsAre;

constexpr char kMeadow[] = "| H\n|##############";

void Kill(DeathType type) {
  MsgKillSomeOne::inst().Send(nullptr, TestLevel::HeroObject(), type, 1);
}

TEST(HeroDeath, CostsALifeAndRevivesInPlaceOrAtTheSavePoint) {
  for (const DeathType type :
       {DeathType::monster, DeathType::bullet, DeathType::trap, DeathType::fall}) {
    TestLevel level(kMeadow, {.lives = 2});
    // The map's H is in column 1 and the hero dies at 9. A fall brings it back at 1.5, the middle
    // of the starting column; the other types leave it near 9.
    level.PutHeroAt({9, 1});
    Kill(type);
    level.Run(2.5f);
    EXPECT_EQ(level.Lives(), 1);
    EXPECT_NEAR(level.HeroTile().x, type == DeathType::fall ? 1.5f : 9, 0.1f);
    EXPECT_EQ(level.Data().heroState(), HeroState::IDLE);
    EXPECT_THAT(level.events,
                testing::Contains(testing::StartsWith("Level_Punished type=" + EnumName(type))));
  }
}

TEST(HeroDeath, IsBlockedForTwoSecondsAfterARevivalAndWhileInvincible) {
  TestLevel level(kMeadow, {.lives = 5});
  Kill(DeathType::monster);
  level.Run(1.9f);
  Kill(DeathType::trap);
  EXPECT_EQ(level.Lives(), 4);
  level.Run(0.2f);
  Kill(DeathType::trap);
  EXPECT_EQ(level.Lives(), 3);

  // A second pick-up starts the fifteen seconds again.
  for (int pickUp = 0; pickUp < 2; ++pickUp) {
    // The second bullet comes 20 seconds after the first pick-up but 10 after the second, so it is
    // still stopped. Another 5.2 make 15.2, and the last bullet costs a life.
    Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{ItemType::INVINCIBLE, 1});
    level.Hold(TestLevel::kLeft, 10);
    Kill(DeathType::bullet);
  }
  EXPECT_EQ(level.Lives(), 3);
  level.Hold(TestLevel::kLeft, 5.2f);
  Kill(DeathType::bullet);
  EXPECT_EQ(level.Lives(), 2);
}

// A power-up's fifteen seconds are of play: a pause of twenty takes none of them.
TEST(HeroDeath, StaysBlockedWhileInvincibleForAllOfItsTimeInPlayThroughAPause) {
  TestLevel level(kMeadow, {.lives = 5});
  Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{ItemType::INVINCIBLE, 1});
  // Held keys keep the hero from falling asleep.
  level.Hold(TestLevel::kLeft, 10);
  Core::inst().Pause();
  level.Run(20);
  Core::inst().Resume();
  level.Hold(TestLevel::kLeft, 4.8f);
  Kill(DeathType::bullet);
  EXPECT_EQ(level.Lives(), 5);
  level.Hold(TestLevel::kLeft, 0.4f);
  Kill(DeathType::bullet);
  EXPECT_EQ(level.Lives(), 4);
}

TEST(HeroDeath, APauseDuringAFallDoesNotCostASecondLife) {
  TestLevel level("| H\n|###      #", {.lives = 3});
  level.Down(TestLevel::kRight);
  ASSERT_TRUE(level.RunUntil([&] { return level.Lives() == 2; }));
  level.Up(TestLevel::kRight);
  Core::inst().Pause();
  Core::inst().Resume();
  level.Run(4);
  EXPECT_EQ(level.Lives(), 2);
  EXPECT_NEAR(level.HeroTile().y, 1, 0.15f);
}

TEST(HeroDeath, LeavingDuringTheProtectionGivesTheDangersBack) {
  TestLevel level(kMeadow);
  Kill(DeathType::monster);
  // No time runs between the death and this call, so the protection is still on. The layer pairs
  // belong to the Physics singleton, not to the level, and one left switched off would carry over
  // into later play.
  level.Leave();
  EXPECT_TRUE(Singleton<Physics>().LayersCollide(LayerType::Hero, LayerType::Monster));
}

TEST(GameOver, OffersARevivalByTheRules) {
  struct Case {
    int levelId;
    int gems;
    DeathType type;
    std::vector<std::string> windows;
  };
  // With 999 gems, level 101 offers three revivals after a fall but one after timeOut. The length
  // of a list is also the number of deaths that the loop plays.
  const Case cases[] = {
      {101, 0, DeathType::monster, {"REVIVE", "FAILED"}},
      {101, 999, DeathType::fall, {"REVIVE", "REVIVE", "REVIVE", "FAILED"}},
      {101, 999, DeathType::timeOut, {"REVIVE", "FAILED"}},
      {3, 0, DeathType::timeOut, {"REVIVE", "REVIVE", "REVIVE", "REVIVE"}},
  };
  for (const auto& [levelId, gems, type, windows] : cases) {
    TestLevel level(kMeadow, {.id = levelId, .lives = 0});
    CharModel& inventory = CharModel::inst();
    inventory.IsFreeRevive.Set(false);
    // Using up the whole balance first makes the gem count exactly the case's own, whatever the
    // inventory held before.
    inventory.UseItem(ItemType::GEM, inventory.GetItemCnt(ItemType::GEM), "");
    inventory.AddItemCnt(ItemType::GEM, gems, "");
    level.windows.clear();
    for (std::size_t i = 0; i < windows.size(); ++i) {
      Kill(type);
      EXPECT_EQ(level.Data().heroState(), HeroState::GAMEOVER);
      level.Run(1.3f);
      GameController::GetSingleton().Revival();
      // This outlasts the two protected seconds after a revival. With a shorter wait the next Kill
      // would be ignored and the list of windows would come out short.
      level.Run(2.2f);
    }
    EXPECT_EQ(level.windows, windows) << levelId << " " << EnumName(type);
  }
}

TEST(GameWin, OpensItsResultOnceHoweverOftenItIsAsked) {
  TestLevel level(kMeadow);
  GameController::GetSingleton().GameWin();
  GameController::GetSingleton().GameWin();
  Kill(DeathType::fall);
  EXPECT_THAT(level.windows, ElementsAre("FIRST_REWARD"));
  EXPECT_EQ(level.Lives(), 5);
}

TEST(HeroRest, BeginsAfterTenIdleSecondsAndThenPausesTheGame) {
  TestLevel level(kMeadow);
  level.Run(10.5f);
  EXPECT_EQ(level.Data().heroState(), HeroState::REST);
  EXPECT_TRUE(Core::inst().IsPlayState());
  level.Run(5);
  EXPECT_THAT(level.windows, ElementsAre("PAUSE"));
}

// The ten seconds count from when the hero last stood still in play.
TEST(HeroRest, WaitsTenSecondsAfterALongRunOrARevival) {
  TestLevel level(kMeadow, {.lives = 0});
  level.Hold(TestLevel::kRight, 10.5f);
  level.Run(1);
  EXPECT_EQ(level.Data().heroState(), HeroState::IDLE) << "after a run";

  // Seven idle seconds before the death and five after the revival make twelve, so IDLE there
  // shows that the count began again. Six more make eleven in one stretch, and the hero rests.
  level.Run(6);
  Kill(DeathType::monster);
  EXPECT_EQ(level.Data().heroState(), HeroState::GAMEOVER);
  level.Run(1.3f);
  GameController::GetSingleton().Revival();
  level.Run(5);
  EXPECT_EQ(level.Data().heroState(), HeroState::IDLE) << "after a revival";
  level.Run(6);
  EXPECT_EQ(level.Data().heroState(), HeroState::REST);
}

TEST(HeroRest, WaitsTenSecondsAfterAPause) {
  TestLevel level(kMeadow);
  level.Run(8);
  Core::inst().Pause();
  level.Run(1);
  Core::inst().Resume();
  // Eight and four seconds of standing make twelve in play, so the hero would be resting by now if
  // the count merely went on after a pause.
  level.Run(4);
  EXPECT_EQ(level.Data().heroState(), HeroState::IDLE);
}

}  // namespace
}  // namespace quib
