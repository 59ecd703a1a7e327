// What the windows around a running level ask.
#pragma once

#include "data/config/keyed_table.h"
#include "data/config/reward_records.h"
#include "engine/core/engine.h"

namespace quib {

// The running level's world and its number in it; those of level 1 before any was played.
namespace PauseModel {

int GetWorldIndex();
int GetLevelIndexInWorld();

}  // namespace PauseModel

class ReviveModel {
 public:
  static const ReviveModel& inst() { return engine::Singleton<ReviveModel>(); }
  ReviveModel();

  // In gems, by the number of revives counted. A count without a row costs as much as the last row.
  int GetReviveCost(int counts) const;
  int GetLastValue() const;

 private:
  KeyedTable<GameConfigReviveCost> costData_;
};

}  // namespace quib
