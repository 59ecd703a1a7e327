#include <gtest/gtest.h>

#include "tests/support/test_level.h"
#include "ui/level/level_aids.h"

namespace quib {
namespace {

// The HUD's bar marks the flag the hero would come back to: the first until one is touched, then
// the one touched last, also where a level has two.
TEST(CheckPointMark, FollowsTheFlagTheHeroComesBackTo) {
  TestLevel level(
      "| H   F         F     \n"
      "|######################");
  const auto mark = [] { return LevelAids::GetCheckPointProgress(); };
  const float first = mark().progress;
  EXPECT_GT(first, 0);
  EXPECT_FALSE(mark().isActive);

  TestLevel::PutHeroAt({5.5f, 1});
  level.Run(0.5f);
  EXPECT_EQ(mark().progress, first);
  EXPECT_TRUE(mark().isActive);

  TestLevel::PutHeroAt({15.5f, 1});
  level.Run(0.5f);
  EXPECT_GT(mark().progress, first + 30);
  EXPECT_TRUE(mark().isActive);
}

}  // namespace
}  // namespace quib
