/*
 * Drops, pushes, joins and rebuilds bodies in a small scene and compares where they end up with
 * values worked out by hand. The fixture supplies the engine, floor, boxes and the walker, a
 * frictionless capsule whose origin is at its feet. Tests change a body or its object directly,
 * run frames or seconds, then read position, velocity or logged contacts. Several set a velocity
 * again before each frame, so that a single bad step shows.
 */
#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using Bodies = PhysicsScene;

// A step lasts 0.02 s, so the force gives 100 / 2 * 0.02 = 1 along x and 6 along y, by the mass at
// the time of the step and not of the call. Gravity takes 9.81 * 0.02 = 0.1962, then twice that, 3
// parts in all; x stays 1 because the force is spent.
TEST_F(Bodies, TakeAForceForOneStepAndFallByGravity) {
  Body& body = Walker({});
  body.AddForce({100, 600});
  body.mass = 2;
  engine_.RunFrames(1);
  EXPECT_THAT(body.velocity, IsNear(Vec2{1, 6 - 0.1962f}, 1e-4));
  body.gravityScale = 2;
  engine_.RunFrames(1);
  EXPECT_THAT(body.velocity, IsNear(Vec2{1, 6 - 3 * 0.1962f}, 1e-4));
}

// The velocity is kept while the body hangs and carries it on afterwards. Rays lose and find the
// collider at once, with no step between.
TEST_F(Bodies, HangWithTheirCollidersOffWhileNotSimulated) {
  Body& body = Walker({});
  body.velocity = {1, 0};
  body.SetSimulated(false);
  engine_.Run(1);
  EXPECT_EQ(PlaceOf(body), Vec2{});
  EXPECT_FALSE(Raycast({0, 0.5f}, kUp, 1));
  body.SetSimulated(true);
  EXPECT_TRUE(Raycast({0, 0.5f}, kUp, 1));
  engine_.Run(1);
  EXPECT_NEAR(PlaceOf(body).x, 1, 1e-3);
}

// The speed must be exactly zero, not merely small. Yet the body follows when the floor is moved
// from under it by hand, with nothing to wake it.
TEST_F(Bodies, RestExactlyStillButNeverSleep) {
  Object& floor = Floor();
  const Body& body = Walker({0, 30});
  engine_.Run(6);
  EXPECT_NEAR(PlaceOf(body).y, 0, 0.02);
  EXPECT_EQ(body.velocity, Vec2{});
  floor.Move({0, -2});
  engine_.Run(1);
  EXPECT_NEAR(PlaceOf(body).y, -2, 0.02);
}

// The hollow has its floor at y 0 and its right wall at x 2. The walker is 0.52 wide, so it stops
// with its middle at 2 - 0.26 = 1.74. Mirroring turns the winding round as well, and the outline
// is symmetric, so the same place holds for all four cases.
TEST_F(Bodies, StandOnAConcaveOutlineWhicheverWayItIsWoundOrMirrored) {
  const std::vector<Vec2> cup{{-3, -1}, {3, -1}, {3, 2}, {2, 2}, {2, 0}, {-2, 0}, {-2, 2}, {-3, 2}};
  for (const bool reversed : {false, true}) {
    for (const float mirror : {1.0f, -1.0f}) {
      Object& ground = Object::Create("ground");
      ground.SetLocalScale({mirror, 1});
      ground.Add<PolygonCollider>().SetPaths(
          {reversed ? std::vector(cup.rbegin(), cup.rend()) : cup});
      Body& body = Walker({0, 1}, &ground);
      body.velocity.x = 3;
      engine_.Run(2);
      EXPECT_THAT(PlaceOf(body), IsNear(Vec2{1.74f, 0}, 0.03)) << reversed << mirror;
      // Takes the walker along, as it is a child of the ground, before the next outline is made.
      ground.DestroyNow();
    }
  }
}

TEST_F(Bodies, CrossTheSeamsOfARowOfBricksWithoutSnagOrHop) {
  for (int i = 0; i < 40; ++i)
    Box("brick", {0.64f * static_cast<float>(i), -0.32f}, {0.64f, 0.64f});
  // Each run starts 0.031 further along and a little higher, so the seams are met at different
  // points of a step. Odd runs swap the capsule for a box with cut corners.
  for (int run = 0; run < 20; ++run) {
    Body& body = Walker({0.031f * static_cast<float>(run), 0.1f * static_cast<float>(run)});
    if (run % 2 == 1) {
      body.GetObject().Require<Collider>().RemoveNow();
      auto& box = body.GetObject().Add<BoxCollider>();
      box.SetOffset({0, 0.5f});
      box.SetCornerCut(0.1f);
    }
    engine_.Run(1);
    // Probes go by the bounds, which a cut leaves as they were.
    if (run % 2 == 1) {
      EXPECT_THAT(body.GetObject().Require<Collider>().Bounds().Size(), IsNear(Vec2{1, 1}, 1e-5));
    }
    for (int step = 0; step < 200; ++step) {
      // Set anew before each step, so a snag shows as a loss of speed within that one step instead
      // of adding up.
      body.velocity.x = 4.6f;
      engine_.RunFrames(1);
      ASSERT_GT(body.velocity.x, 4.5f) << run;
      ASSERT_LT(PlaceOf(body).y, 0.025f) << run;
    }
    body.GetObject().DestroyNow();
  }
}

// The wall's face is at 0.6 - 0.32 = 0.28, just beyond the walker's side at 0.26, and the walker
// keeps pressing against it. 75 steps of 0.02 s make 1.5 s of free fall, so the seams may cost it
// no speed.
TEST_F(Bodies, SlideDownAWallOfBricksAsFastAsTheyFall) {
  for (int i = 0; i < 30; ++i) Box("brick", {0.6f, -0.64f * static_cast<float>(i)}, {0.64f, 0.64f});
  Body& body = Walker({0, -1});
  for (int step = 0; step < 75; ++step) {
    body.velocity.x = 0.5f;
    engine_.RunFrames(1);
  }
  EXPECT_NEAR(body.velocity.y, kGravity * 1.5f, 0.01);
}

// Without a body above it the load stays in the air. The cart's body makes it fall until its
// centre is 0.5 above the floor, and once that body is removed the load is a fixed block again,
// with its top at y 1.
TEST_F(Bodies, CarryTheCollidersBelowThemAndLeaveThemWhenRemoved) {
  Floor();
  Object& cart = Object::Create("cart");
  Object& load = Box("load", {0, 3}, {1, 1}, &cart);
  engine_.Run(0.5f);
  EXPECT_EQ(load.Position().y, 3);

  cart.Add<Body>();
  engine_.Run(2);
  EXPECT_NEAR(load.Position().y, 0.5f, 0.02);

  cart.Require<Body>().RemoveNow();
  const Body& walker = Walker({0, 2});
  engine_.Run(1);
  EXPECT_NEAR(PlaceOf(walker).y, 1, 0.03);
}

TEST_F(Bodies, RideSteadilyBelowAPlatformThatIsMovedByHand) {
  engine_.frameSeconds = 1.0f / 45;
  Object& platform = Box("platform", {150, -0.5f}, {3, 1});
  const Body& rider = Walker({150, 0}, &platform);
  engine_.Run(0.5f);
  // Added after the rider has settled, so no enter is heard. Since the log folds repeats, a single
  // stay line means that contact was never broken in 300 frames.
  auto& log = rider.GetObject().Add<ContactLog>();
  const Vec2 seat = rider.GetObject().LocalPosition();
  for (int frame = 0; frame < 300; ++frame) {
    platform.Move(Vec2{0.06f, 0}.Rotated(static_cast<float>(frame) * 3));
    engine_.RunFrames(1);
    ASSERT_THAT(rider.GetObject().LocalPosition(), IsNear(seat, 0.002)) << frame;
  }
  EXPECT_THAT(log.lines, testing::ElementsAre("stay platform"));
}

// A fall of 2 gives a speed of sqrt(2 * 9.81 * 2) = 6.26, of which half comes back, about 3.1. By
// then friction has brought the crate to a full stop.
TEST_F(Bodies, BounceAndRubByTheirMaterials) {
  Floor();
  Body& ball = Walker({-5, 2});
  ball.material = {.friction = 0, .bounciness = 0.5f};
  Body& crate = Box("crate", {0, 0.5f}).Add<Body>();
  crate.velocity.x = 2;
  ASSERT_TRUE(engine_.RunUntil([&] { return ball.velocity.y > 0; }));
  EXPECT_NEAR(ball.velocity.y, 3.1f, 0.15);
  EXPECT_EQ(crate.velocity.x, 0);
}

// The rope's hinge names no other body and so holds it to its place in the world. Its box is a
// trigger, which lets the climber hang within it without being pushed out.
TEST_F(Bodies, HangFromHingesUntilEitherEndGoes) {
  Object& rope = TestEngine::Make(R"({"position": [0, 5], "angle": 60, "components": {
      "Body": {"fixedRotation": false}, "HingeJoint": {},
      "BoxCollider": {"size": [0.2, 3], "offset": [0, -1.5], "trigger": true}}})");
  const Body& climber = Walker(rope.World().Point({0, -2}));
  auto& grip = climber.GetObject().Add<HingeJoint>();
  grip.connectedBody = rope.Get<Body>();
  // Given in the rope's own space, so the grip travels with the swing.
  grip.connectedAnchor = {0, -2};

  ASSERT_TRUE(engine_.RunUntil([&] { return rope.Angle() < -40; }, 2));
  EXPECT_THAT(rope.Position(), IsNear(Vec2{0, 5}, 0.02));
  EXPECT_THAT(PlaceOf(climber), IsNear(rope.World().Point({0, -2}), 0.02));

  grip.SetEnabled(false);
  rope.DestroyNow();
  engine_.Run(2);
  EXPECT_LT(PlaceOf(climber).y, -5);
}

// The specks and hairs need only do no harm: a walker set apart from them must still land as
// usual.
TEST_F(Bodies, SurviveShapesTooSmallToSimulate) {
  Floor();
  for (const float size : {0.0f, 1e-4f, 0.004f, 0.012f}) {
    Box("speck", {0, 1}, {size, size}).Add<Body>();
    Box("hair", {0, 1}, {size, 1}).Add<Body>();
    Walker({2, 1}).GetObject().SetLocalScale({size, size});
  }
  const Body& walker = Walker({-5, 1});
  engine_.Run(1);
  EXPECT_NEAR(PlaceOf(walker).y, 0, 0.02);
}

TEST_F(Bodies, TumbleTheSameWayEveryTime) {
  const auto tumble = [&] {
    // Both runs must start from the same state, as the poses are compared for exact equality,
    // without a tolerance.
    engine_.Restart();
    Floor();
    std::vector<Object*> crates;
    for (int i = 0; i < 12; ++i) {
      const auto level = static_cast<float>(i);
      crates.push_back(&Box("crate", {std::sin(level) * 0.6f, 1 + level * 1.1f}));
      crates.back()->Add<Body>().fixedRotation = false;
    }
    engine_.Run(3);
    std::vector<Affine> poses;
    for (const Object* crate : crates) poses.push_back(crate->World());
    return poses;
  };
  EXPECT_EQ(tumble(), tumble());
}

}  // namespace
}  // namespace engine
