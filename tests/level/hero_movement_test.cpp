/*
 * Plays the hero's jumps, runs, slopes, ledges and pauses in text-drawn levels and measures the
 * result in tiles. Keys go in through TestLevel, frames run until a condition such as Stands or
 * Falls holds or time is up, and positions are compared with fixed reaches. Several tests repeat
 * for each entry of kEveryFrameRate, since movement worked out frame by frame must come out the
 * same at any of them. One test feeds seeded random input to look for places where the hero gets
 * stuck or ends inside the ground.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "framework/core/core.h"
#include "tests/support/sprite_recorder.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

constexpr auto kLeftKey = TestLevel::kLeft;
constexpr auto kRightKey = TestLevel::kRight;
constexpr auto kJumpKey = TestLevel::kJump;

bool Stands() { return TestLevel::Movement().isGround(); }
bool Falls() { return TestLevel::Movement().rig->velocity.y < 0; }

// Jumps, again at the top of each rise, and gives the greatest height above the start.
float Climb(TestLevel& level, int jumps) {
  const float start = level.HeroTile().y;
  for (int i = 0; i < jumps; ++i) {
    level.Tap(kJumpKey);
    level.RunUntil(Falls);
  }
  return level.HeroTile().y - start;
}

TEST(HeroJump, HasTheReachThatLevelsAreBuiltOn) {
  struct Case {
    int jumps;
    float height;
    float length;
  };
  for (const auto rate : kEveryFrameRate) {
    // The rows for two and three jumps are equal on purpose: a third tap in the air must add
    // neither height nor length.
    for (const auto [jumps, height, length] :
         {Case{1, 3, 4.8f}, {2, 5.1f, 7.9f}, {3, 5.1f, 7.9f}}) {
      TestLevel level("| H\n|########################", {.rate = rate});
      level.Down(kRightKey);
      // The run-up brings the hero to speed before the take-off point is read; a jump from
      // standing would fall short of these lengths.
      level.Run(0.4f);
      const float takeOff = level.HeroTile().x;
      EXPECT_NEAR(Climb(level, jumps), height, 0.2f) << jumps;
      ASSERT_TRUE(level.RunUntil(Stands));
      EXPECT_NEAR(level.HeroTile().x - takeOff, length, 0.5f) << jumps;
    }
  }
}

TEST(HeroJump, KeepsItsSecondJumpOnlyWithinCoyoteTime) {
  for (const auto [secondsInAir, jumps] : {std::pair{0.12f, 2}, {0.24f, 1}}) {
    TestLevel level("| H\n|###\n|\n|\n|\n|\n|\n|############");
    level.Down(kRightKey);
    level.RunUntil([] { return !Stands(); });
    level.Run(secondsInAir);
    int made = 0;
    // A jump counts if it rises more than one tile. At 0.12 seconds past the edge both jumps are
    // still there; at 0.24 the first is lost and one remains. The third try shows that there are
    // no more than two.
    for (int i = 0; i < 3; ++i) made += Climb(level, 1) > 1;
    EXPECT_EQ(made, jumps) << secondsInAir;
  }
}

TEST(HeroJump, WorksAgainAfterTheKeyCameUpWhileThePadWasOff) {
  TestLevel level("| H\n|####");
  level.Down(kJumpKey);
  level.Run(1);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);
  // The release falls between INACTIVE and ACTIVE. If it went unnoticed, the jump key would still
  // count as held and the next tap might not start a jump.
  level.Up(kJumpKey);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::ACTIVE);
  level.Run(0.2f);
  EXPECT_GT(Climb(level, 1), 2);
}

TEST(HeroRun, TakesSlopesBothWaysAtFullSpeed) {
  for (const auto rate : kEveryFrameRate) {
    // The first hill rises a row in one column, the second a row in two. Going from column 35 back
    // to 2 within 5.8 seconds needs about 5.7 tiles a second, which leaves no room for slowing on
    // a slope.
    TestLevel level(
        "|         /###\\        <<###>>\n"
        "| H      /#####\\     <<#######>>\n"
        "|######################################",
        {.rate = rate});
    level.Down(kRightKey);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().x > 35; }, 5.8f));
    level.Up(kRightKey);
    level.Down(kLeftKey);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().x < 2; }, 5.8f));
  }
}

TEST(HeroRun, PassesALedgeFromBelowAndStandsOnIt) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level("|-----\n|\n|\n|  H\n|#####", {.rate = rate});
    // The ledge's top is at height 5 and the hero starts at 1. One jump of 3 tiles would reach 4;
    // two reach about 6.1, enough to pass through from below and come down on it.
    Climb(level, 2);
    level.Run(2);
    EXPECT_NEAR(level.HeroTile().y, 5, 0.15f);
    EXPECT_EQ(level.Data().heroState(), HeroState::IDLE);
  }
}

// The gaps are how far beside the head point each probe of the head meets ground; 0 for none.
TEST(HeroJump, SlipsPastACornerThatOnlyGrazesItsHead) {
  struct Case {
    float leftGap;
    float rightGap;
    float shift;
    bool hitTop;
  };
  // A graze on one side moves the hero 0.31 away from it, so a corner on the left shifts it right.
  // A gap of 0.005 is too small to cause a shift, and ground on both sides counts as a hit.
  for (const auto [leftGap, rightGap, shift, hitTop] : {Case{0.05f, 0, 0.31f, false},
                                                        {0, 0.05f, -0.31f, false},
                                                        {0.005f, 0, 0, false},
                                                        {0.1f, 0.1f, 0, true}}) {
    TestLevel level("|\n|\n|\n|\n|\n|\n| H\n|####");
    level.PutHeroAt({3, 6});
    const Vec2 head = level.HeroObject().Child("CeilingCheck").Position();
    // A trigger, so that only the rays meet it.
    const auto corner = [&](float gap, float side) {
      if (gap == 0) return;
      Object& block = TestLevel::Make(R"({"layer": "GroundNormal", "components": {
        "BoxCollider": {"size": [1, 0.4], "trigger": true}}})");
      // The block is 1 wide, so a centre at gap + 0.5 puts its near edge exactly the gap away from
      // the head point. With a height of 0.4 it reaches from 0.05 below that point to 0.35 above
      // it.
      block.SetPosition(head + Vec2{side * (gap + 0.5f), 0.15f});
    };
    corner(leftGap, -1);
    corner(rightGap, 1);
    level.Movement().rig->velocity = {0, 3};
    const float x = level.HeroObject().Position().x;
    level.RunFrames(1);
    EXPECT_NEAR(level.HeroObject().Position().x - x, shift, 0.01f) << leftGap << " " << rightGap;
    // The slip must come from moving the position. Sideways speed would carry the hero on after
    // the corner is passed.
    EXPECT_EQ(level.Movement().rig->velocity.x, 0);
    EXPECT_EQ(level.Movement().isHitTop(), hitTop) << leftGap << " " << rightGap;
  }
}

TEST(HeroPause, HangsInTheAirAndStaysInItsPipe) {
  TestLevel level("| H\n|####");
  Climb(level, 1);
  const float height = level.HeroTile().y;
  Core::inst().Pause();
  level.Run(1);
  // The pad goes off before the game resumes, so there is no frame between in which the hero could
  // drop. The height is compared exactly, as even one frame of falling would show.
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);
  Core::inst().Resume();
  level.Run(1);
  EXPECT_EQ(level.HeroTile().y, height);
}

bool IsInsideGround() {
  const Vec2 feet = TestLevel::HeroObject().Position();
  // The line starts 0.15 above the feet, so ground that the hero merely stands on, or sinks into
  // slightly on a slope, does not count.
  return static_cast<bool>(
      Linecast(feet + kUp * 0.15f, feet + kUp * 1.0f, LayerMask::Of(LayerType::GroundNormal)));
}

// Slopes both ways, one-way ledges, a low roof, and bricks overhead and underfoot.
TEST(HeroRun, RandomInputNeverLeavesItInsideGroundOrSnagged) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(
        "|              ---     #######\n"
        "|    ####      BBBB\n"
        "|                                  ##\n"
        "|         /##\\     ---    <<#>>    ##\n"
        "| H      /####\\         <<#####>>  ##\n"
        "|###############BBBBBBB##############",
        {.rate = rate});
    // The fixed seed makes a failure repeatable, and the move number in the message tells how far
    // the sequence had got.
    Random random(7);
    for (int move = 0; move < 250; ++move) {
      const MsgSubType key = std::array{kLeftKey, kRightKey, kJumpKey}[random.Int(0, 3)];
      // Left is pressed in two draws of five, right and jump in three, so the hero drifts right
      // through the whole map instead of staying near its start.
      random.Int(0, 5) < (key == kLeftKey ? 2 : 3) ? level.Down(key) : level.Up(key);
      ASSERT_FALSE(level.RunUntil(IsInsideGround, random.Float(0, 0.4f))) << move;
      ASSERT_GT(level.HeroTile().y, 0.9f) << move;
    }
    // From wherever that ended, running left gets home.
    level.Up(kRightKey);
    level.Down(kLeftKey);
    EXPECT_TRUE(level.RunUntil([&] { return level.HeroTile().x < 1; }, 7))
        << "stuck at " << level.HeroTile().x << ", " << level.HeroTile().y;
  }
}

// A beginner level raises the dust of the world whose look it visits.
TEST(HeroRun, RaisesTheDustOfTheGroundItRunsOn) {
  for (const auto& [levelId, bit] : {std::pair{1, "leaf"},
                                     {2, "dot"},
                                     {3, "flake"},
                                     {101, "leaf"},
                                     {201, "dot"},
                                     {301, "flake"}}) {
    TestLevel level(
        "| H        \n"
        "|##########",
        {.id = levelId});
    level.Hold(kRightKey, 0.6f);
    // Names are gathered from the particle systems below the hero, and other sprites may be among
    // them; the test asks just that the expected one is there.
    std::set<std::string> drawn;
    for (const Ref<ParticleSystem>& dust : TestLevel::HeroObject().GetAllBelow<ParticleSystem>()) {
      for (const DrawnSprite& sprite : SpritesDrawnBy(*dust, Rect::Around({}, {100, 100}))) {
        drawn.insert(sprite.name);
      }
    }
    EXPECT_TRUE(drawn.contains(bit)) << levelId;
  }
}

}  // namespace
}  // namespace quib
