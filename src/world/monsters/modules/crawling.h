#pragma once

#include "world/monsters/monster_buff_base.h"

namespace quib {

// Crawls along floors, up walls and under ceilings, by quarter turns.
class MonsterBuff_Slime final : public MonsterBuffBase {
 public:
  // Left is up a wall ahead; otherwise it is down round an edge.
  void TurnDirection(bool left);

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;

  float turnedAt_ = 0;
};

}  // namespace quib
