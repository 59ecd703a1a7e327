/*
 * Draws from small pools to check that weights steer the choice and that pools with nothing to
 * draw give null.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/config/reward_pool_tool.h"
#include "tests/support/test_data.h"

namespace quib {
namespace {

TEST(RewardPool, DrawsByWeight) {
  TestData game(
      "rewardPools { id: 7 poolItems { type: 1 weight: 0 } poolItems { type: 2 weight: 1 }"
      "                    poolItems { type: 3 weight: 3 } }"
      "rewardPools { id: 8 poolItems { type: 4 weight: 0 } }"
      "rewardPools { id: 9 poolItems { type: 5 } poolItems { type: 6 } }");
  std::map<int, int> drawn;
  // Item 2 has 1 of 4 weight units, so about 100 of 400 draws; the margin of 35 is roughly four
  // standard deviations.
  for (int i = 0; i < 400; ++i) ++drawn[RewardPoolTool::RandomGetRewardItem(7)->GetType()];
  EXPECT_EQ(drawn[1], 0);
  EXPECT_NEAR(drawn[2], 100, 35);
  // A lone entry is drawn even at weight 0, but entries with no weight at all are not.
  EXPECT_EQ(RewardPoolTool::RandomGetRewardItem(8)->GetType(), 4);
  EXPECT_EQ(RewardPoolTool::RandomGetRewardItem(9), nullptr);
  EXPECT_EQ(RewardPoolTool::RandomGetRewardItem(10), nullptr);
}

}  // namespace
}  // namespace quib
