// Weighted draws from the reward pools.
#pragma once

#include <string>
#include <vector>

#include "data/config/reward_records.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace quib::RewardPoolTool {

// A single entry wins whatever its weight. Null when the weights add up to nothing.
template <IWeight T>
const T* getObject(const std::vector<T>& list) {
  if (list.size() == 1) return &list.front();
  int weightSum = 0;
  for (const T& entry : list) weightSum += entry.GetWeight();
  if (weightSum <= 0) {
    engine::LogInfo("Error: weightSum=" + std::to_string(weightSum));
    return nullptr;
  }
  int draw = engine::GameRandom().Int(0, weightSum);
  for (const T& entry : list) {
    draw -= entry.GetWeight();
    if (draw < 0) return &entry;
  }
  return nullptr;
}

// Null without such a pool, or when it yields nothing.
const GameConfigPoolItem* RandomGetRewardItem(int id);

}  // namespace quib::RewardPoolTool
