#pragma once

#include "world/monsters/monster_buff_base.h"

namespace quib {

// A cloud that waits while the hero is near and otherwise drifts to and fro between two x values.
// No brain names it among its modules, so nothing fills its values: it keeps its defaults.
class MonsterBuff_Cloud final : public MonsterBuffBase {
 private:
  void CustomUpdate() override;

  MonsterBuffParema_Cloud info;
  int direction = 1;
  float leftRangeX = 0;
  float rightRangeX = 0;
};

}  // namespace quib
