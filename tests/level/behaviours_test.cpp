/*
 * Runs moving and turning objects, the camera, the thrown apple and the star finder in small
 * levels built from text maps. Each test sets up its objects, lets game time pass and compares
 * positions, parents or messages with what that time should bring. Where something must not
 * happen, RunUntil watches for it and is expected to return false.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tilemap/map_object.h"
#include "level/behaviours/movers.h"
#include "level/behaviours/rotate_controller.h"
#include "level/controller/camera_zoom.h"
#include "level/controller/level_camera.h"
#include "level/hero/bullet.h"
#include "level/items/item_collect.h"
#include "level/objects/roles.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

constexpr char kLongMeadow[] = "| H\n|############################################################";

TEST(RotateController, StopsNearItsTargetOnceOrSwingsBetweenTwo) {
  TestLevel level(kLongMeadow);
  const auto turning = [](const char* type) -> RotateController& {
    auto& rotation = Object::Create("flap").Add<RotateController>();
    rotation.DisposeConfig(
        {{"speed", "90"}, {"rotateType", type}, {"targetAgent", "90"}, {"rotateDirection", "1"}});
    return rotation;
  };
  RotateController& once = turning("2");
  const RotateController& swing = turning("0");
  int arrivals = 0;
  once.endAction = {&once, [&] { ++arrivals; }};
  // At 90 degrees a second the target is near after about a second, so the rest of the time shows
  // that the first one stays put and reports once. The other turns back: if it does so near 87,
  // the remaining 75 of its 162 degrees leave it at about 12, under the limit of 15.
  level.Run(1.8f);
  EXPECT_NEAR(once.GetObject().Angle(), 87, 2.1f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(swing.GetObject().Angle(), 15);
  // A speed that is not a number reaches the caller as an exception and is not replaced by a
  // default.
  EXPECT_THROW(once.DisposeConfig({{"speed", "fast"}}), std::invalid_argument);
}

TEST(MoveController, TurnsAtTheEndsOfItsRange) {
  TestLevel level(kLongMeadow);
  const Object& mover = TestEngine::Make(R"({"components": {"MoveController": {
    "leftScope": -2, "rightScope": 2, "dir": -1, "moveSpeed": 0.05, "loopType": "PingPong",
    "isMove": true}}})");
  // The right end has to come first although dir is -1, then the left end. The last check watches
  // for 4 s and leaves 0.1 beyond the range for the step that passes an end.
  EXPECT_TRUE(level.RunUntil([&] { return mover.Position().x > 1.95f; }, 1));
  EXPECT_TRUE(level.RunUntil([&] { return mover.Position().x < -1.95f; }, 2));
  EXPECT_FALSE(level.RunUntil([&] { return std::abs(mover.Position().x) > 2.1f; }, 4));
}

TEST(CreateController, RepeatsItsModelAndCoversTheRow) {
  TestEngine engine;
  const Object& row = TestEngine::Make(R"({
    "components": {"BoxCollider": {}, "CreateController": {
      "num": 3, "dir": [1, 0], "size": 0.64, "modle": "link", "endObj": "ball", "box2d": "."}},
    "children": {"link": {}, "ball": {}}})");
  engine.RunFrames(1);
  // Three links and the ball make four children. The ball sits after the links at 3 * 0.64 = 1.92,
  // and the box is 4 * 0.64 = 2.56 wide; its offset of half that width makes it start at the row's
  // origin.
  EXPECT_EQ(row.ChildCount(), 4);
  EXPECT_FLOAT_EQ(row.Child("ball").Position().x, 1.92f);
  EXPECT_LT(Distance(row.Require<BoxCollider>().Size(), {2.56f, 1.28f}), 1e-5f);
  EXPECT_LT(Distance(row.Require<BoxCollider>().Offset(), {1.28f, 0}), 1e-5f);
}

// Two carriers lie side by side, so the hero passes from one to the other before stepping off. It
// must end up under the map again, not under the first carrier.
TEST(CollisionUpdateParent, HandsTheHeroOnAndSetsItDownWhereItBelongs) {
  TestLevel level(kLongMeadow);
  for (const float x : {1.0f, 2.0f}) {
    TestEngine::Make(R"({"layer": "GroundNormal",
      "components": {"BoxCollider": {}, "CollisionUpdateParent": {}}})")
        .SetPosition(level.HeroObject().Position() + Vec2{x, 0});
  }
  level.PutHeroAt({3, 3});
  level.Run(1);
  EXPECT_NE(level.HeroObject().Parent(), &level.Map());
  level.Hold(TestLevel::kRight, 1.5f);
  EXPECT_EQ(level.HeroObject().Parent(), &level.Map());
}

TEST(LevelCamera, LooksAheadStaysInTheMapAndComesBackFromACloseUp) {
  TestLevel level(kLongMeadow);
  // Grown by a thousandth so that rounding at the border does not count as leaving the map.
  const Rect map = level.Map().Require<TileMap>().WorldArea().Grown(1e-3f);
  const Camera& camera = *Camera::Main();
  level.Down(TestLevel::kRight);
  level.Run(4);
  EXPECT_GT(camera.GetObject().Position().x, level.HeroObject().Position().x + 0.5f);
  // The right key is still down, so the hero runs on for 6 s more while the view is checked. Only
  // its lower left corner and right side are held to the map; its top is not checked.
  EXPECT_FALSE(level.RunUntil(
      [&] {
        return !map.Contains(camera.WorldArea().Min()) || camera.WorldArea().Max().x > map.Max().x;
      },
      6));

  MsgCameraAction::inst().SendZoom(true, level.HeroObject(), kCameraCloseZ, 0.5f, true);
  level.Run(0.6f);
  EXPECT_LT(camera.HalfHeight(), 3);
  // No frame runs between this message and the check, so the normal view has to be back at once,
  // without a zoom.
  MsgCameraAction::inst().Send(MsgSubType::CAMERA_FOCUS_OFF);
  EXPECT_FLOAT_EQ(camera.HalfHeight(), 3.6f);
}

TEST(Apple, FliesThroughWhatIgnoresItAndKillsTheFirstTarget) {
  // The distance covered per frame changes with the rate, so a hit must not depend on where a
  // frame happens to place the apple.
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(kLongMeadow, {.rate = rate});
    const auto place = [&](const char* marker, float distance) -> Object& {
      Object& object = TestEngine::Make(std::string(R"({"layer": "Monster", "components": {
        "BoxCollider": {}, ")") + marker +
                                        R"(": {}}})");
      object.SetPosition(level.HeroObject().Position() + Vec2{distance, 0.5f});
      return object;
    };
    // The apple must pass the object at 2, kill the one at 4 and be gone before it can reach the
    // one at 5.5.
    place("IgnoreHitByBullet", 2);
    const Object& target = place("ICanHitByBullet", 4);
    place("ICanHitByBullet", 5.5f);
    std::vector<Object*> killed;
    Message::AddListener(MsgType::KILL_SOMEONE, {&level, [&](const MsgKillSomeOne& kill) {
                                                   killed.push_back(kill.m_defender.Get());
                                                 }});
    level.Tap(TestLevel::kAttack);
    level.Run(2);
    // Has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(killed.size(), 1);
    EXPECT_EQ(killed[0], &target);
    EXPECT_TRUE(level.All<Bullet>().empty());
  }
}

TEST(StarFinder, PointsAtTheNearestStarUntilThatOneIsTaken) {
  // The stars of index 0, 1 and 2 lie 5, 3 and 9 tiles ahead.
  TestLevel level("| H  2 1   3\n|############");
  HeroData& data = level.Data();
  // A copy, because a collected star's slot in the hero's data becomes empty while the test still
  // needs the star.
  const auto stars = data.starArray;
  ASSERT_TRUE(stars[0] && stars[1] && stars[2]);
  Message::Send(MsgType::FINDING_STAR, true);
  EXPECT_EQ(data.target, stars[1]);

  // Nearer to another star, it keeps its target.
  level.PutHeroAt({9, 1});
  // The hero is now one tile from the star of index 2 and five from its target.
  level.Run(0.5f);
  EXPECT_EQ(data.target, stars[1]);
  stars[2]->CollectItem();
  level.Run(1);
  EXPECT_FALSE(data.starArray[2]);
  EXPECT_EQ(data.target, stars[1]);
  EXPECT_TRUE(data.isFindingStar);

  // Taking the target ends the search; it does not move on to the star of index 0, which is still
  // there.
  stars[1]->CollectItem();
  level.Run(1);
  EXPECT_FALSE(data.target);
  EXPECT_FALSE(data.isFindingStar);
}

}  // namespace
}  // namespace quib
