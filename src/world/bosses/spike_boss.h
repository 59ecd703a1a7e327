#pragma once

#include "world/bosses/charging_boss.h"

namespace quib {

// The third boss: slides at the hero with its spike until a wall stops it, and smashes swords
// that fly out to both sides.
class MonsterBuff_Boss3 final : public ChargingBoss {
 public:
  MonsterBuff_Boss3() : ChargingBoss(BossState::spikeAttack) {}

  void delySpike() { SpeedUp(); }
  void SmashAttack() const;

 private:
  const MonsterBuffParema_Boss& Block() const override { return infos->Boss3; }
  float ProbeX() const override;
  float ChargeSpeed() const override { return infos->Boss3.speed; }
  void Enter(BossState state) override;
  void OnBossDead() override;

  void Stand() const;
  void Slide() const;
};

// A sword of the third boss: flies off at `speed` and falls, hurts the hero it passes and breaks on
// the ground. The fourth boss's stones are swords that start still. Both hang still in a pause.
class Boss3_Bullet final : public Component {
 public:
  static void Describe(Fields<Boss3_Bullet>& fields);

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  float speed = 9;

 private:
};

}  // namespace quib
