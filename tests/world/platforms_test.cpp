/*
 * Puts the hero on moving, sinking and vanishing platforms and checks that they carry, drop or
 * return as placed. Several tests hang one platform over a floor through InTheAir, let time run
 * and compare tile positions; others draw their own map. Stands() tells whether the hero is on the
 * ground, and PauseFor lets time pass with the game paused, which must neither use up a platform's
 * time nor shake the hero off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/core.h"
#include "level/behaviours/movers.h"
#include "tests/support/test_level.h"
#include "world/platforms/balance.h"
#include "world/platforms/fading_stone.h"
#include "world/platforms/footing.h"
#include "world/platforms/lift.h"
#include "world/platforms/rolling_pinwheel.h"

namespace quib {
namespace {

bool Stands() { return TestLevel::Movement().isGround(); }

// One platform, made by `definition`, in the air over a floor. Its top is at y 6.
std::string InTheAir(const std::string& definition) {
  return "at 8,5 " + definition + "\n| H\n|######################";
}

void PauseFor(TestLevel& level, float seconds) {
  Core::inst().Pause();
  level.Run(seconds);
  Core::inst().Resume();
}

TEST(Platforms, CarryTheHeroSteadilyAtEveryFrameRateAndThroughAPause) {
  struct Case {
    const char* definition;
    // The signs of its travel.
    Vec2 way;
  };
  const Case cases[] = {{"Lift dir=L rightrang=9", {1, 0}},
                        {"Lift dir=U rightrang=9", {0, 1}},
                        {"Lift dir=D leftrang=4 speed=1.5 isOneTime=true", {0, -1}},
                        {"Balance", {0, -1}},
                        {"Quicksand size=4x3", {0, -1}},
                        {"BigPinwheel arms=1", {1, -1}},
                        {"RollingPinwheel arms=3", {0, -1}}};
  for (const auto rate : kEveryFrameRate) {
    for (const auto& [definition, way] : cases) {
      SCOPED_TRACE(definition + (" at rate " + std::to_string(static_cast<int>(rate))));
      TestLevel level(InTheAir(definition), {.rate = rate});
      const auto decks = level.All<FirmFooting>();
      const bool rolls = !level.All<MapItemRotatePinwheel>().empty();
      // A wheel's first deck is the pattern of the others, and its second is above the hub.
      const auto& deck = (rolls ? decks.at(2) : decks.back())->GetObject().Require<Collider>();
      const auto top = [&] { return Vec2{deck.Bounds().Centre().x, deck.Bounds().Max().y}; };
      level.HeroObject().SetPosition(top() + kUp * 0.3f);
      level.Run(0.4f);

      const Vec2 start = top();
      // The hero's place across the deck after landing is the yardstick: later he may be at most
      // 0.04 units away from that same place on the moved deck.
      const float standsAt = level.HeroObject().Position().x - start.x;
      // The second half starts right after the first pause, so a hero shaken off by it is caught
      // there.
      for (int half = 0; half < 2; ++half) {
        const auto slipped = [&] {
          return !Stands() ||
                 Distance(level.HeroObject().Position(), top() + kRight * standsAt) > 0.04f;
        };
        EXPECT_FALSE(level.RunUntil(slipped, 0.8f)) << half;
        PauseFor(level, 1);
        level.RunFrames(2);
      }
      const Vec2 travel = top() - start;
      // A 0 in way leaves that axis unchecked, as the 1 passes in any case. For a lift going down,
      // travel.y is negative and way.y is -1, so their product is positive.
      EXPECT_GT(way.x == 0 ? 1 : travel.x * way.x, 0.3f);
      EXPECT_GT(way.y == 0 ? 1 : travel.y * way.y, 0.3f);
      level.Leave();
    }
  }
}

TEST(Lift, TurnsAtBothEndsOfItsRange) {
  TestLevel level(InTheAir("Lift dir=L leftrang=2 rightrang=3 speed=4"));
  const Object& lift = level.First<TriggerLift>().GetObject();
  // The lift's position starts at 8, so its range is 8 - 2 = 6 to 8 + 3 = 11. At 4 tiles a second
  // it reaches the right end in 0.75 s and crosses the 5 tiles back in 1.25 s. The middle is 8.5,
  // from which it may stray by 2.5.
  EXPECT_TRUE(level.RunUntil([&] { return level.TileOf(lift).x > 10.9f; }, 0.9f));
  EXPECT_TRUE(level.RunUntil([&] { return level.TileOf(lift).x < 6.1f; }, 1.4f));
  EXPECT_FALSE(level.RunUntil([&] { return std::abs(level.TileOf(lift).x - 8.5f) > 2.6f; }, 3));
}

TEST(Lift, ThatNamesNoWayToGoIsRefusedWhenTheLevelIsBuilt) {
  for (const char* lift : {"at 3,3 Lift", "at 3,3 Lift dir=N"}) {
    try {
      TestLevel level(std::string("| H\n|######\n") + lift);
      ADD_FAILURE() << lift;
    } catch (const std::exception& refusal) {
      EXPECT_THAT(refusal.what(), testing::HasSubstr("dir")) << lift;
    }
  }
}

TEST(Lift, ThatRunsOnceWaitsForAHeroWhoMayBoardFromBelow) {
  TestLevel level(
      "= = Lift dir=L isOneTime=true speed=4\n"
      "| ===\n"
      "|\n"
      "|\n"
      "|  H\n"
      "|############");
  const Object& lift = level.First<TriggerLift>().GetObject();
  level.Run(0.5f);
  EXPECT_NEAR(level.TileOf(lift).x, 1, 0.01f);
  level.Tap(TestLevel::kJump);
  level.Run(2.5f);
  // The lift goes 4 tiles, from 1 to 5, and takes the hero along from 2.5 to 6.5. Its top is at y
  // 5, so the hero has come up through it.
  EXPECT_NEAR(level.TileOf(lift).x, 5, 0.15f);
  EXPECT_NEAR(level.HeroTile().x, 6.5f, 0.2f);
  EXPECT_NEAR(level.HeroTile().y, 5, 0.05f);
}

TEST(Platforms, GiveWayAfterTheirTimeAndMayComeBack) {
  struct Case {
    const char* definition;
    float holdsSeconds;
    bool comesBack;
  };
  for (const auto& [definition, holdsSeconds, comesBack] :
       {Case{"Flaps", 1, true}, Case{"Flaps roleDuration=0.5 resetTime=0", 0.5f, false},
        Case{"FadingStone", 1.2f, true}, Case{"Balance drop=2 offset=3,0", 2, false}}) {
    SCOPED_TRACE(definition);
    TestLevel level(InTheAir(definition), {.rate = GameDefine::FrameRate::Low});
    level.Run(1.5f);
    level.PutHeroAt({9, 6.05f});
    level.Run(0.2f);
    PauseFor(level, 2);
    // Unpaused time on the platform comes to 0.2 + holdsSeconds - 0.35, which is 0.85 s of the 1 s
    // that the first Flaps hold. If the 2 s of pause counted, they would have given way already.
    level.Run(holdsSeconds - 0.35f);
    EXPECT_TRUE(Stands());
    EXPECT_GT(level.HeroTile().y, 3);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().y < 1.2f; }, 1.1f));

    level.Run(3.5f);
    level.PutHeroAt({9, 6.05f});
    level.Run(0.4f);
    EXPECT_EQ(level.HeroTile().y > 5.9f, comesBack);
  }
}

TEST(FadingStone, ThatStartsHiddenShowsAfterTwiceItsTime) {
  TestLevel level(InTheAir("FadingStone isvisible=false showtime=0.5"));
  const Renderer& stone = *level.First<TriggerFlashStone>().GetObject().GetBelow<Renderer>();
  level.Run(0.8f);
  // At 0.8 s one showtime of 0.5 s is over, but the second ends only at 1 s.
  EXPECT_FALSE(stone.Enabled());
  level.Run(2);
  EXPECT_TRUE(stone.Enabled());
  EXPECT_EQ(stone.color.a, 1);
}

TEST(Balance, LevelsOutOnceTheHeroHasLeft) {
  TestLevel level(InTheAir("Balance offset=3,0"));
  const auto& balance = level.First<MapItemBalance>();
  level.PutHeroAt({9, 6.05f});
  level.Run(1);
  level.PutHeroAt({2, 1});
  level.Run(1.5f);
  EXPECT_EQ(balance.state(), MapItemBalance::State::stoped);
  EXPECT_NEAR(level.TileOf(balance.left->GetObject()).y, 6, 0.03f);
  EXPECT_FALSE(level.HeroObject().IsWithin(balance.GetObject()));
}

TEST(Quicksand, SlowsTheHeroWhoCanStillJumpOut) {
  TestLevel level(
      "| H\n"
      "|###qqqqqq######\n"
      "|###qqqqqq######\n"
      "|###qqqqqq######\n"
      "|###qqqqqq######",
      {.id = 201});
  level.Hold(TestLevel::kRight, 1.2f);
  EXPECT_EQ(level.Data().sandType, SandType::getOn);
  EXPECT_NEAR(level.Movement().rig->velocity.x, level.Movement().maxSpeedRun / 2, 0.55f);
  level.Hold(TestLevel::kRight, 2.5f);
  // The surface is at y 4, so the hero is more than 2 tiles deep before the jump. The sand ends at
  // x 9, so 9.5 is on firm ground.
  EXPECT_LT(level.HeroTile().y, 2);
  level.Tap(TestLevel::kJump);
  level.Hold(TestLevel::kRight, 1);
  EXPECT_GT(level.HeroTile().x, 9.5f);
  EXPECT_EQ(level.Data().sandType, SandType::none);
}

TEST(Quicksand, SwallowsAHeroWhoStaysAndLetsGoOfItForTheRevival) {
  TestLevel level(
      "| H\n"
      "|###qqq###\n"
      "|###qqq###",
      {.id = 201});
  const int lives = level.Lives();
  level.PutHeroAt({4.5f, 2.1f});
  ASSERT_TRUE(level.RunUntil([&] { return level.Lives() < lives; }, 8));
  level.Run(3.5f);
  EXPECT_NEAR(level.HeroTile().y, 2, 0.1f);
  EXPECT_EQ(level.Data().sandType, SandType::none);
  // Exactly one life: a hero still held by the sand after the revival could lose another.
  EXPECT_EQ(level.Lives(), lives - 1);
}

TEST(RollingPinwheel, RollsTowardsTheHerosSideAsFarAsItsTrackGoes) {
  struct Case {
    Vec2 hero;
    float hubEndsAt;
  };
  for (const auto& [hero, hubEndsAt] :
       {Case{{11.5f, 6}, 10.5f}, Case{{5.5f, 6}, 6.5f}, Case{{8.5f, 9}, 8.5f}}) {
    TestLevel level(InTheAir("RollingPinwheel range=2"));
    level.PutHeroAt(hero);
    level.Run(3);
    // The hub starts at 8.5, and range=2 lets it go to 10.5 or 6.5. A hero right above the hub
    // leaves it where it is.
    EXPECT_NEAR(level.TileOf(level.First<MoveController>().GetObject()).x, hubEndsAt, 0.1f);
    EXPECT_TRUE(Stands());
  }
}

TEST(RotatingBridge, BearsTheHeroUntilItIsTooSteep) {
  TestLevel level(InTheAir("RotatingBridge plank=LONG size=1x1"));
  level.PutHeroAt({8.5f, 6.2f});
  level.Run(0.8f);
  EXPECT_GT(level.HeroTile().y, 5.5f);
  EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().y < 1.2f; }, 5));
  // The ride on a tilting plank must leave no tilt on the hero.
  EXPECT_EQ(level.HeroObject().Angle(), 0);
}

}  // namespace
}  // namespace quib
