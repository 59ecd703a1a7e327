/*
 * Exposes the hero to traps and checks when they strike, what kind of death they report and how
 * they end. The first test runs a table of sketches through the same steps: walk, wait unharmed,
 * get hit. The others follow single traps through their cycle by reading their scale, children,
 * state or position after set times. Times are simulated seconds that add up from one Run to the
 * next.
 */
#include <gtest/gtest.h>

#include "tests/support/test_level.h"
#include "world/hazards/flying_traps.h"
#include "world/hazards/rolling_stones.h"
#include "world/hazards/traps.h"

namespace quib {
namespace {

TEST(Hazards, EachCostsOneLifeInItsOwnWayAndNotBeforeItsTime) {
  struct Case {
    const char* sketch;
    // How long the right key is held first; 0 leaves the hero where he stands.
    float runSeconds;
    // Time that must then pass without a hit; 0 skips the check. With interval=1 the pillar may
    // not strike in the first 0.8 seconds, but must by 1.4.
    float safeSeconds;
    float hitWithin;
    DeathType death;
  };
  const Case cases[] = {
      {"| H  xxxx  \n|##########", 0.6f, 0, 0.2f, DeathType::trap},
      {"| H        \n|###!!!!###\n|###!!!!###", 0.5f, 0, 0.6f, DeathType::fall},
      {"|    m \n|      \n| H    \n|######", 0, 0.3f, 1, DeathType::trap},
      {"|    f \n| H    \n|######", 0, 0.3f, 1, DeathType::trap},
      {"| H \n|###\nat 1,1 FirePillar interval=1", 0, 0.8f, 0.6f, DeathType::trap},
      {"| H \n|###\nat 1,1 FireBall interval=1.5", 0, 1.2f, 0.6f, DeathType::monster},
      {"| I \n|   \n|   \n|   \n| H \n|###", 0, 0.3f, 0.8f, DeathType::monster},
      {"O = Boulder trigger=-6\n| H      O \n|##########", 0.2f, 0.3f, 1, DeathType::trap},
  };
  for (const auto rate : {GameDefine::FrameRate::Low, GameDefine::FrameRate::High}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.sketch);
      TestLevel level(c.sketch, {.rate = rate});
      if (c.runSeconds > 0) level.Hold(TestLevel::kRight, c.runSeconds);
      if (c.safeSeconds > 0) {
        level.Run(c.safeSeconds);
        EXPECT_TRUE(level.hits.empty());
      }
      level.Run(c.hitWithin);
      // at() throws if there was no hit, where an index would read past the end.
      EXPECT_EQ(level.hits.at(0), c.death);
      EXPECT_EQ(level.Lives(), 4);
    }
  }
}

TEST(Hazards, SpikesHurtAgainOnceTheProtectionIsOver) {
  TestLevel level("| H  xxxx  \n|##########");
  level.Hold(TestLevel::kRight, 0.6f);
  level.Run(2.5f);
  // One hit leaves 4 lives, as in the table above; standing in the spikes for 2.5 seconds costs a
  // second one, but not a third.
  EXPECT_EQ(level.Lives(), 3);
}

TEST(Hazards, FirePillarGrowsWaitsShrinksAndComesAgain) {
  TestLevel level("T = FirePillar length=5 interval=2 waitDuration=1\n| H   T \n|#######");
  const Object& jet = level.First<TrapFirePillar>().GetObject();
  // Pairs of seconds to run and scale to find. The steps add up to 1.5, 4, 6 and 9 seconds: not
  // yet out, fully out, gone, and out again. A length of 5 shows as a scale of 3.2.
  for (const auto [seconds, length] : {Vec2{1.5f, 0}, {2.5f, 3.2f}, {2, 0}, {3, 3.2f}}) {
    level.Run(seconds);
    EXPECT_FLOAT_EQ(jet.LocalScale().x, length);
  }
}

TEST(Hazards, FireBallEndsAtItsRangeOrAtACeiling) {
  // The first ball ends by its range of 3. The second could go 30, but meets the block three rows
  // above the launcher.
  for (const char* sketch : {"b = FireBall interval=4 range=3\n| H   b \n|#######",
                             "b = FireBall interval=4 range=30\n|     # \n|       \n|       \n"
                             "| H   b \n|#######"}) {
    TestLevel level(sketch);
    const Object& launcher = level.First<FireBallLauncher>().GetObject();
    // A ball in flight is a child of its launcher, so a count above this one means that one is
    // under way.
    const int parts = launcher.ChildCount();
    level.Run(4.2f);
    EXPECT_GT(launcher.ChildCount(), parts) << sketch;
    // This ends at 6.2 seconds, before a second ball is due at 8.
    level.Run(2);
    EXPECT_EQ(launcher.ChildCount(), parts) << sketch;
  }
}

TEST(Hazards, IceConeWaitsForTheHeroAndThenIsGround) {
  TestLevel level(
      "|############\n"
      "|        I   \n"
      "|            \n"
      "|            \n"
      "|            \n"
      "| H          \n"
      "|############");
  const auto& cone = level.First<TrapIceConeBigCannonBall>();
  level.Run(1);
  EXPECT_EQ(cone.CurrentState(), TrapIceConeBigCannonBall::State::Start);
  // Near enough to bring the cone down, yet not under its column 8.
  level.PutHeroAt({5.5f, 1});
  level.Run(2);
  level.PutHeroAt({8.5f, 3});
  level.Run(1);
  // The floor is at 1, so a height of about 2 means that he stands on the fallen cone, unhurt.
  EXPECT_NEAR(level.HeroTile().y, 2, 0.3f);
  EXPECT_TRUE(level.hits.empty());
}

TEST(Hazards, BoulderRollsTowardsTheHeroAndBurstsOnAWall) {
  TestLevel level(
      "O = Boulder trigger=-10\n"
      "|    #          \n"
      "| H  #        O \n"
      "|###############");
  // Kept as a Ref, because the boulder is destroyed during the test and the Ref then tests false.
  const Ref<TrapRollingStones> boulder = level.First<TrapRollingStones>();
  // Behind the wall in column 4, on which the boulder bursts before it can reach him.
  level.PutHeroAt({3.2f, 1});
  level.Run(1);
  EXPECT_NEAR(level.TileOf(boulder->GetObject()).x, 8, 1);
  level.Run(1);
  EXPECT_FALSE(boulder);
  EXPECT_TRUE(level.hits.empty());
}

}  // namespace
}  // namespace quib
