/*
 * Walks, drops and throws the hero through the fixtures that make up a course: doors, save flags,
 * guides, pipes, boss portals, cannons and climbing walls. Tests read his position to the tile and
 * compare it with columns counted in the sketch, where the middle of column n is n + 0.5. Windows,
 * hits and messages logged on the way show that something happened, and how often. Where a fixture
 * takes control away, the test goes on to check that the hero can move or jump again.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "level/controller/game_controller.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;

bool IsCarried() { return GameController::GetSingleton().isTransfer; }

// The height, in tiles, that one press of the jump key gains.
float JumpHeight(TestLevel& level) {
  // Read 0.25 seconds after the press, with the hero still in the air. A hero who does not obey
  // the key gains about 0, so a result above 1 proves that control is back.
  const float floor = TestLevel::HeroTile().y;
  level.Tap(TestLevel::kJump);
  level.Run(0.25f);
  return TestLevel::HeroTile().y - floor;
}

TEST(Door, WinsOnceWhetherReachedOnFootFromTheAirOrFromBehind) {
  for (const auto rate : kEveryFrameRate) {
    // On foot from the left, falling from height 9, and from the far side of the door in column 7.
    // The right key is held in all three.
    for (const Vec2 start : {Vec2{3, 1}, Vec2{6.5f, 9}, Vec2{8.5f, 1}}) {
      SCOPED_TRACE(start.x);
      TestLevel level(
          "| H     D\n"
          "|############",
          {.rate = rate});
      TestLevel::PutHeroAt(start);
      TestLevel::Down(TestLevel::kRight);
      level.Run(8);
      // Eight seconds leave time for a second win to show, and Times(1) rejects it.
      EXPECT_THAT(level.windows, Contains("FIRST_REWARD").Times(1));
      EXPECT_FALSE(TestLevel::HeroObject().Active());
      EXPECT_LT(Distance(TestLevel::HeroTile(), {7.5f, 1}), 0.01f);
    }
  }
}

TEST(SaveFlag, IsWhereAFallEndsAndCountsOnce) {
  TestLevel level(
      "| H  F  F          \n"
      "|##########       #");
  int records = 0;
  Message::AddListener(MsgType::CHECK_POINT_RECORD, {&level, [&] { ++records; }});
  // Passes the flags on the way out and again on the way back; two records for two flags mean that
  // the second pass does not count.
  level.Hold(TestLevel::kRight, 1);
  level.Hold(TestLevel::kLeft, 1);
  // Over the gap, which spans columns 10 to 16.
  TestLevel::PutHeroAt({14, 3});
  level.Run(4);
  EXPECT_THAT(level.hits, ElementsAre(DeathType::fall));
  EXPECT_EQ(records, 2);
  // Column 7 holds the second flag: walking back towards the first has not made that one current
  // again.
  EXPECT_NEAR(TestLevel::HeroTile().x, 7.5f, 0.1f);
}

TEST(Guide, OpensItsPageUnlessItHasNone) {
  for (const auto& [page, opened] : {std::pair{"JUMP", 1}, {"none", 0}}) {
    TestLevel level(fmt::format("g = Guide page={}\n| H     g\n|############", page));
    level.Hold(TestLevel::kRight, 1);
    // Times(0) turns the check round for the guide without a page: no such window may open.
    EXPECT_THAT(level.windows, Contains("GAME_GUIDE").Times(opened));
  }
}

TEST(Pipe, TakesTheHeroOneWayAndGivesControlBack) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(
        "| H  P   #   p\n"
        "|################",
        {.rate = rate});
    // Up against the stump, over it with the jump key held, and down onto its mouth.
    level.Hold(TestLevel::kRight, 0.6f);
    TestLevel::Down(TestLevel::kJump);
    TestLevel::Down(TestLevel::kRight);
    ASSERT_TRUE(level.RunUntil([] { return TestLevel::HeroTile().x > 4.1f; }));
    // Lets go above the mouth in column 4, so that he drops into the pipe instead of flying past
    // it.
    TestLevel::Up(TestLevel::kRight);
    ASSERT_TRUE(level.RunUntil(IsCarried));
    TestLevel::Up(TestLevel::kJump);
    level.Run(3);
    EXPECT_FALSE(IsCarried());
    // Column 12 holds the far end, and he comes out on top of it.
    EXPECT_LT(Distance(TestLevel::HeroTile(), {12.5f, 2.1f}), 0.1f);
    EXPECT_GT(JumpHeight(level), 1);
  }
}

TEST(BossPortals, AnnounceTheBossAndLetTheHeroOutOnlyOnceItIsDead) {
  TestLevel level(
      "G = BossGate to=arena hp=7 index=2\n"
      "A = Marker name=arena\n"
      "X = BossExit to=after\n"
      "Z = Marker name=after\n"
      "|      #        #\n"
      "| H  G # A   X  # Z\n"
      "|####################");
  std::vector<int> announced;
  Message::AddListener(MsgType::BOSS_APPEAR, {&level, [&](const MsgBossAppear& boss) {
                                                announced.insert(announced.end(),
                                                                 {boss.hp, boss.index});
                                              }});
  // Four seconds of walking still end at 8.5, the marker in column 8 where the gate in column 4
  // has put him.
  level.Hold(TestLevel::kRight, 4);
  // One announcement adds hp and index, so a second one would make this list four long.
  EXPECT_THAT(announced, ElementsAre(7, 2));
  EXPECT_NEAR(TestLevel::HeroTile().x, 8.5f, 0.1f);
  // He walks across the exit in column 12 and is stopped by the wall in column 15: with the boss
  // alive it does not take him.
  level.Hold(TestLevel::kRight, 2);
  EXPECT_NEAR(TestLevel::HeroTile().x, 14.6f, 0.1f);
  MsgBossDead::inst().Send();
  // The same exit, now entered from the right, takes him to the marker in column 17.
  level.Hold(TestLevel::kLeft, 4);
  EXPECT_NEAR(TestLevel::HeroTile().x, 17.5f, 0.1f);
  EXPECT_THAT(level.events, Contains(testing::StartsWith("BossAppear")));
}

TEST(ThrowingCannon, LandsTheHeroOnItsTargetHoweverFar) {
  // The last throw is so long that its arc misses the target.
  for (const Vec2 target : {Vec2{16, 1}, Vec2{8, 8}, Vec2{120, 1}}) {
    SCOPED_TRACE(target.x);
    const auto column = static_cast<int>(target.x);
    const auto row = static_cast<int>(target.y);
    std::string sketch = "T = ThrowingCannon to=far\n";
    // The platform comes out in row 7: the floor is row 0, the hero's line row 1 and the five
    // empty lines rows 2 to 6. A hero standing on it is at height 8, the target's row.
    if (row > 1) sketch += "|       ###\n|\n|\n|\n|\n|\n";
    sketch +=
        fmt::format("| H  T\n|{}\nat {},{} Landing name=far", std::string(130, '#'), column, row);
    TestLevel level(sketch, {.rate = GameDefine::FrameRate::Low});
    level.Hold(TestLevel::kRight, 0.6f);
    // While the cannon has him his body is not simulated; its return marks the end of the throw.
    EXPECT_FALSE(TestLevel::Movement().rig->Simulated());
    ASSERT_TRUE(level.RunUntil([] { return TestLevel::Movement().rig->Simulated(); }, 20));
    level.Run(1);
    EXPECT_LT(Distance(TestLevel::HeroTile(), target + kRight * 0.5f), 0.8f);
    EXPECT_GT(JumpHeight(level), 1);
  }
}

TEST(ClimbingWall, HoldsAHeroWhoFacesItAndIsClimbedByJumping) {
  for (const auto rate : kEveryFrameRate) {
    for (const auto key : {TestLevel::kRight, TestLevel::kLeft}) {
      std::string sketch = "V = ClimbingWall rock=left\n";
      // Seven rows above the hero's row 1 put the top of the walls at height 9, where three jumps
      // must bring him.
      for (int row = 0; row < 7; ++row) sketch += "|###V   W###\n";
      TestLevel level(sketch + "|###V H W###\n|###########", {.rate = rate});
      // The key stays down to the end, so he keeps facing the wall he climbs.
      TestLevel::Down(key);
      level.Tap(TestLevel::kJump);
      ASSERT_TRUE(
          level.RunUntil([] { return TestLevel::Data().heroState() == HeroState::ONWALL; }));
      const float held = TestLevel::HeroTile().y;
      level.Run(1);
      // Holding on means hardly sliding: at most 0.2 tiles in a second.
      EXPECT_NEAR(TestLevel::HeroTile().y, held, 0.2f);
      for (int jump = 0; jump < 3; ++jump) {
        level.Tap(TestLevel::kJump);
        level.Run(0.7f);
      }
      EXPECT_NEAR(TestLevel::HeroTile().y, 9, 0.1f);
      EXPECT_TRUE(TestLevel::Movement().EnableMove());
    }
  }
}

}  // namespace
}  // namespace quib
