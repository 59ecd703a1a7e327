/*
 * Feeds single contact normals to the two side functions and compares the answers. For ordinary
 * objects the larger component decides, while on monsters a flatter normal already counts as top
 * or bottom.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision.h"
#include "level/objects/contact_side.h"

namespace quib {
namespace {

using enum CONTRACT_DIR;
using Physics2DHelper::GetContractDir;
using Physics2DHelper::GetContractDirOnMonster;

// The normal points from the other body to the one told of the contact.
TEST(ContactSide, FollowsTheNormalWithWiderTopsAndNarrowerFlanksOnMonsters) {
  struct Case {
    Vec2 normal;
    CONTRACT_DIR side;
    CONTRACT_DIR onMonster;
  };
  // On monsters the border lies between (0.9, -0.44), about 26 degrees from level and still RIGHT,
  // and (0.8, 0.6), about 37 degrees and already TOP. A zero normal is a tie and still gets a
  // side.
  for (const auto [normal, side, onMonster] : {
           Case{{1, 0}, RIGHT, RIGHT},
           Case{{-1, 0}, LEFT, LEFT},
           Case{{0, 1}, TOP, TOP},
           Case{{0, -1}, BOTTOM, BOTTOM},
           Case{{0.8f, 0.6f}, RIGHT, TOP},
           Case{{0.6f, 0.8f}, TOP, TOP},
           Case{{-0.8f, 0.6f}, LEFT, TOP},
           Case{{0.9f, -0.44f}, RIGHT, RIGHT},
           Case{{-0.6f, -0.8f}, BOTTOM, BOTTOM},
           Case{{-0.8f, -0.6f}, LEFT, BOTTOM},
           Case{{0, 0}, RIGHT, TOP},
       }) {
    const Collision collision{.contacts = {{.point = {}, .normal = normal}}};
    EXPECT_EQ(GetContractDir(collision), side) << normal.x << ", " << normal.y;
    EXPECT_EQ(GetContractDirOnMonster(collision), onMonster) << normal.x << ", " << normal.y;
  }
  // Having no contact at all is different from a zero normal and gives NONE.
  EXPECT_EQ(GetContractDir(Collision{}), NONE);
  EXPECT_EQ(GetContractDirOnMonster(Collision{}), NONE);
}

}  // namespace
}  // namespace quib
