/*
 * Finds a reward pool by its id, lets getObject draw one of its items by weight, and logs the
 * steps.
 */
#include "data/config/reward_pool_tool.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/game_config.h"

namespace quib::RewardPoolTool {

const GameConfigPoolItem* RandomGetRewardItem(int id) {
  engine::LogInfo(fmt::format("RandomGetRewardItem id {}", id));
  const auto& pools = GameConfig::getConfig().rewardPools;
  // A linear search, so of two pools with the same id the first in table order is used.
  const auto pool = std::ranges::find(pools, id, &GameConfigRewardPool::id);
  if (pool == pools.end()) return nullptr;

  engine::LogInfo(fmt::format("RandomGetRewardItem pool.id {}", pool->id));
  const GameConfigPoolItem* item = getObject(pool->poolItems);
  if (item) {
    engine::LogInfo(fmt::format("RandomGetRewardItem {} {} {}", item->GetType(), item->GetCnt(),
                                item->GetWeight()));
  }
  return item;
}

}  // namespace quib::RewardPoolTool
