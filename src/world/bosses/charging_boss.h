#pragma once

#include "world/bosses/boss_module.h"

namespace quib {

// Bosses three and four: they face the hero and charge in one state until a wall ahead ends it.
class ChargingBoss : public MonsterBuff_Boss {
 public:
  // A wall within reach ahead leaves the charging node at once.
  void CheckBorder();
  // In the charge the wall test, else a turn to the hero; then the boss moves on at `speed`.
  void UpdateDirectionAndSpeed();

  float speed = 0;

 protected:
  using MonsterBuff_Boss::MonsterBuff_Boss;

  // Where the wall test stands, from the boss's position, when it faces left.
  virtual float ProbeX() const = 0;
  virtual float ChargeSpeed() const = 0;

  void CustomUpdate() override;
  void SpeedUp();
};

}  // namespace quib
