#pragma once

#include "world/bosses/charging_boss.h"

namespace quib {

// The fourth boss: rolls at the hero until a wall stops it, and stamps so that stones fall round
// the hero.
class MonsterBuff_Boss4 final : public ChargingBoss {
 public:
  MonsterBuff_Boss4() : ChargingBoss(BossState::rollAttack) {}

  void KowtowAttack();
  void speedChanged() { SpeedUp(); }
  void shake() const;

 private:
  const MonsterBuffParema_Boss& Block() const override { return infos->Boss4; }
  float ProbeX() const override;
  float ChargeSpeed() const override { return infos->Boss4.speed; }
  void Enter(BossState state) override;
  void OnBossDead() override;
};

}  // namespace quib
