/*
 * Casts rays and lines at single shapes, a long outline, rows of boxes and a moving hierarchy, and
 * checks distance, point, normal and order. No test here runs a frame: queries must see objects as
 * soon as they are made or changed.
 */
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using Rays = PhysicsScene;

TEST_F(Rays, MeetEachShapeFromOutsideAndFromInside) {
  struct Case {
    const char* collider;
    float top;
    Vec2 normal;
  };
  // The ray comes down at x 0.6. A circle of radius 1 is sqrt(1 - 0.36) = 0.8 high there; the cut
  // runs from (0.5, 1) to (1, 0.5) and so is at 0.9; the triangle's edge is y = x, hence 0.6.
  for (const auto& [collider, top, normal] : {
           Case{R"("BoxCollider": {"size": [2, 2]})", 1, kUp},
           Case{R"("BoxCollider": {"size": [2, 2], "trigger": true})", 1, kUp},
           Case{R"("BoxCollider": {"size": [2, 2], "cornerCut": 0.5})", 0.9f, {0.7071f, 0.7071f}},
           Case{R"("CircleCollider": {"radius": 1})", 0.8f, {0.6f, 0.8f}},
           Case{R"("CapsuleCollider": {"size": [2, 4]})", 1.8f, {0.6f, 0.8f}},
           Case{R"("CapsuleCollider": {"size": [4, 2]})", 1, kUp},
           Case{R"("PolygonCollider": {"paths": [[[-2,-2], [2,2], [2,-2]]]})",
                0.6f,
                {-0.7071f, 0.7071f}},
       }) {
    SCOPED_TRACE(collider);
    Object& object = TestEngine::Make(std::string(R"({"components": {)") + collider + "}}");
    // The direction is three units long, yet the distance comes back in world units, and the limit
    // of 10 is in them too.
    const RayHit outside = Raycast({0.6f, 5}, kDown * 3, 10);
    ASSERT_TRUE(outside);
    EXPECT_NEAR(outside.distance, 5 - top, 1e-4);
    EXPECT_THAT(outside.point, IsNear(Vec2{0.6f, top}, 1e-4));
    EXPECT_THAT(outside.normal, IsNear(normal, 1e-3));
    EXPECT_FALSE(Raycast({0.6f, 5}, kDown, 4.9f - top));
    EXPECT_FALSE(Raycast({0.6f, 5}, kUp, 10));

    // A ray that starts inside hits at distance 0, with a normal that points back against it.
    const RayHit inside = Raycast({0.6f, 0}, kLeft, 0.01f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.distance, 0);
    EXPECT_EQ(inside.normal, kRight);

    // Without length or direction there is no hit, even from inside the shape.
    EXPECT_FALSE(Raycast({0.6f, 0}, kLeft, 0));
    EXPECT_FALSE(Raycast({0.6f, 0}, {}, 1));
    EXPECT_FALSE(Linecast({0.6f, 0}, {0.6f, 0}));
    object.DestroyNow();
  }
}

TEST_F(Rays, KnowTheInsideOfALongOutlineWithAHole) {
  std::vector<Vec2> comb{{40, -5}, {0, -5}};
  // Each tooth is solid from x to x + 1 and followed by a gap. So 30.5 is inside one, 31.5 is half
  // a unit before the next, and (12, -3) lies in the hole, 8 from its right side at 20.
  for (int tooth = 0; tooth < 20; ++tooth) {
    const auto x = static_cast<float>(2 * tooth);
    comb.insert(comb.end(), {{x, 1}, {x + 1, 1}, {x + 1, 0}, {x + 2, 0}});
  }
  Object::Create("terrain").Add<PolygonCollider>().SetPaths(
      {comb, {{10, -4}, {20, -4}, {20, -2}, {10, -2}}});

  for (const auto& [from, toSolid] : {std::pair{Vec2{30.5f, 0.5f}, 0.0f},
                                      {{31.5f, 0.5f}, 0.5f},
                                      {{14, -1}, 0.0f},
                                      {{12, -3}, 8.0f}}) {
    EXPECT_NEAR(Raycast(from, kRight, 30).distance, toSolid, 1e-4) << from.x;
  }
}

// The zone and the near box are in the same place, so the distance is a tie: the solid one comes
// first although it was made later.
TEST_F(Rays, ListHitsNearestFirstWithSolidsBeforeTriggersAndHeedTheMask) {
  Box("far", {6, 0}).SetLayer(9);
  Box("zone", {3, 0}).Require<Collider>().SetTrigger(true);
  Box("near", {3, 0});

  std::vector<std::string> names;
  for (const RayHit& hit : RaycastAll({}, kRight, 10)) names.push_back(hit.GetObject().name);
  EXPECT_THAT(names, testing::ElementsAre("near", "zone", "far"));
  EXPECT_EQ(Linecast({}, {10, 0}).GetObject().name, "near");
  EXPECT_EQ(Raycast({}, kRight, 10, LayerMask::Of(9)).GetObject().name, "far");
}

TEST_F(Rays, SeeEveryChangeOfAnAncestorAtOnce) {
  Object& arm = Object::Create("arm");
  Box("hand", {2, 0}, {1, 1}, &arm);
  // A ray this short hits only if the point is inside a shape or within 0.01 below one.
  const auto isAt = [](Vec2 point) { return static_cast<bool>(Raycast(point, kUp, 0.01f)); };
  EXPECT_TRUE(isAt({2, 0}));

  // The scale puts the hand's centre at 2 * -2 = -4 and makes it two wide, from -5 to -3. A turn
  // of 90 then brings it to (0, -4), so -4.9 is still within it.
  arm.SetLocalScale({-2, 1});
  EXPECT_FALSE(isAt({2, 0}));
  EXPECT_TRUE(isAt({-4.9f, 0}));
  arm.SetLocalAngle(90);
  EXPECT_TRUE(isAt({0, -4.9f}));
  arm.Move({10, 0});
  EXPECT_TRUE(isAt({10, -4.9f}));
  arm.SetActive(false);
  EXPECT_FALSE(isAt({10, -4.9f}));
  arm.SetActive(true);
  EXPECT_TRUE(isAt({10, -4.9f}));
  // A collider squashed to no width cannot be hit, not even by a ray straight through its place.
  arm.SetLocalScale({0, 1});
  EXPECT_FALSE(Raycast({10, 5}, kDown, 10));
}

}  // namespace
}  // namespace engine
