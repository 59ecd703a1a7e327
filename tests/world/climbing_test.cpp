/*
 * Puts the hero on springs, vines and ropes and checks how he is caught, carried and let go. The
 * tests steer with key presses, let simulated time pass, and read the hero's state, position and
 * rope, vine or spring phase in between. Several repeat at every frame rate with a fresh level, so
 * that reach and height may not depend on the length of a frame. The rope tests share one sketch
 * and GrabRope, which must succeed before a swing means anything.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/core/core.h"
#include "tests/support/test_level.h"
#include "world/climbing/vine.h"

namespace quib {
namespace {

constexpr char kRopeOverFloor[] =
    "at 8,7 Rope size=1x5\n"
    "| H\n"
    "|######################";

bool Stands() { return TestLevel::Movement().isGround(); }
bool HeroIs(HeroState state) { return TestLevel::Data().heroState() == state; }

// Places the hero at the rope in column 8 instead of jumping there, so a level without a rope in
// that column cannot use it. It returns void because ASSERT_TRUE requires that.
void GrabRope(TestLevel& level) {
  level.PutHeroAt({8.3f, 3});
  level.Run(0.3f);
  ASSERT_TRUE(HeroIs(HeroState::ROPE));
}

TEST(Spring, ThrowsOnlyAHeroWhoLandsOnItAndWaitsOutAPause) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level("rows 20\n| H  S\n|##########", {.rate = rate});
    // Walking into the spring from the side must not set it off, so the hero is still at floor
    // height.
    level.Hold(TestLevel::kRight, 0.8f);
    EXPECT_NEAR(level.HeroTile().y, 1, 0.1f);

    level.PutHeroAt({4.3f, 3});
    ASSERT_TRUE(level.RunUntil([&] { return level.Data().springType == SpringType::getOn; }, 1));
    // Pauses while the hero is on the spring. The throw must still come after a second in which
    // play stood still.
    Core::inst().Pause();
    level.Run(1);
    Core::inst().Resume();
    level.Run(0.4f);
    level.Tap(TestLevel::kJump);
    // A falling velocity marks the top of the flight, which is where the height is measured.
    level.RunUntil([&] { return level.Movement().rig->velocity.y < 0; });
    EXPECT_NEAR(level.HeroTile().y, 12.8f, 0.3f);
    level.Hold(TestLevel::kRight, 0.4f);
    EXPECT_TRUE(level.RunUntil(Stands, 2));
  }
}

TEST(Vine, LiftsTheHeroToItsTopAndLetsGoAtAJump) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level("at 4,1 Vine size=1x6\n| H\n|##############", {.rate = rate});
    level.Run(1.5f);
    level.Hold(TestLevel::kRight, 0.6f);
    EXPECT_TRUE(HeroIs(HeroState::RATTAN));
    level.Run(2.5f);
    EXPECT_EQ(level.Data().rattanType, RattanType::rattanEnd);
    // The vine is in column 4, so 4.5 is its middle: the hero is drawn to it from wherever he
    // touched it.
    EXPECT_NEAR(level.HeroTile().x, 4.5f, 0.05f);
    EXPECT_NEAR(level.HeroTile().y, 5.95f, 0.1f);

    // Straight up, it is caught again.
    level.Tap(TestLevel::kJump);
    level.Run(1.5f);
    EXPECT_EQ(level.Data().rattanType, RattanType::rattanEnd);

    level.Tap(TestLevel::kJump);
    // With the right key held he leaves the vine sideways, instead of being caught again as after
    // the jump straight up.
    level.Down(TestLevel::kRight);
    EXPECT_TRUE(level.RunUntil(Stands, 2));
    EXPECT_GT(level.HeroTile().x, 9);
    EXPECT_EQ(level.Data().rattanType, RattanType::none);
  }
}

TEST(Vine, GrowsOutOfAButtedBrickUnlessItHasNoHeight) {
  struct Case {
    int height;
    RattanType rattan;
    float heroEndsAt;
  };
  for (const auto [height, rattan, heroEndsAt] :
       {Case{4, RattanType::rattanEnd, 7.95f}, Case{0, RattanType::none, 5}}) {
    TestLevel level(fmt::format("at 2,4 ItemBrick inner=vine height={}\n|  H\n|########", height));
    level.Tap(TestLevel::kJump);
    level.Run(2);
    level.PutHeroAt({2.4f, 5});
    level.Run(2);
    EXPECT_EQ(level.Data().rattanType, rattan) << height;
    EXPECT_NEAR(level.HeroTile().y, heroEndsAt, 0.1f) << height;
    EXPECT_EQ(level.First<ItemRattan>().RattanHead->Enabled(), height > 0);
  }
}

TEST(Rope, HandsTheHeroOnToTheNext) {
  TestLevel level(std::string("at 13,7 Rope size=1x5\n") + kRopeOverFloor);
  GrabRope(level);
  level.Hold(TestLevel::kRight, 0.45f);
  level.Tap(TestLevel::kJump);
  level.Hold(TestLevel::kRight, 0.3f);
  level.Run(1);
  EXPECT_TRUE(HeroIs(HeroState::ROPE));
  // The state alone would also fit the first rope, at 8.5; the position tells that he hangs on the
  // second.
  EXPECT_NEAR(level.HeroTile().x, 13.5f, 0.6f);
}

TEST(Rope, SwingsTheHeroOutAndThrowsItFurther) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(kRopeOverFloor, {.rate = rate});
    GrabRope(level);
    level.Down(TestLevel::kRight);
    // The rope hangs at 8.5, so he must swing nearly three tiles out before letting go.
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().x > 11.3f; }, 0.6f));
    level.Tap(TestLevel::kJump);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().y < 2; }, 2));
    EXPECT_GT(level.HeroTile().x, 15);
    // The swing tilts the hero; he must be upright again once he is off the rope.
    EXPECT_EQ(level.HeroObject().Angle(), 0);
    EXPECT_TRUE(level.RunUntil(Stands, 2));
  }
}

TEST(Rope, SurvivesAPauseAHitAndLeavingInMidSwing) {
  TestLevel level(kRopeOverFloor);
  GrabRope(level);
  level.Hold(TestLevel::kLeft, 0.2f);
  Core::inst().Pause();
  const Vec2 pausedAt = level.HeroTile();
  level.Run(1);
  Core::inst().Resume();
  EXPECT_EQ(level.HeroTile(), pausedAt);
  level.Run(1);
  EXPECT_TRUE(HeroIs(HeroState::ROPE));

  level.Hold(TestLevel::kLeft, 0.2f);
  // A hit has to take him off the rope within 0.1 seconds and leave him able to move.
  level.Data().heroRevivalInfo.SetDeathType(DeathType::monster);
  EXPECT_TRUE(level.RunUntil([] { return HeroIs(HeroState::JUMP); }, 0.1f));
  EXPECT_TRUE(level.Movement().EnableMove());
  level.Run(1.5f);

  GrabRope(level);
  level.Hold(TestLevel::kRight, 0.2f);
  // Leaves with the hero still on the rope, so the swing is cut off by the level's end.
  level.Leave();
}

}  // namespace
}  // namespace quib
