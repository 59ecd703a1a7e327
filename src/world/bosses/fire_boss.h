#pragma once

#include <optional>
#include <vector>

#include "engine/core/named_enum.h"
#include "world/bosses/boss_module.h"

namespace quib {

// The fifth boss: flies between the corners of its arena, dashes along the floor through the
// hero, and spits fire balls at the hero from the top corners.
class MonsterBuff_Boss5 final : public MonsterBuff_Boss {
 public:
  NAMED_MEMBER_ENUM(PosState, none, topLeft, topRight, bottomLeft, bottomRight);

  MonsterBuff_Boss5() : MonsterBuff_Boss(BossState::DashAttack) {}

  void UpdateDirection() { TurnToHero(); }
  void DashAttack();
  void BiuBiuBiuAttack();
  void dash();
  void subDash();
  void biubiubiu();

  PosState posState = PosState::topRight;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  const MonsterBuffParema_Boss& Block() const override { return infos->Boss5; }
  void Enter(BossState state) override;
  void OnBossDead() override;

  // Null for a bottom corner that the block leaves out.
  std::optional<Vec2> Corner(PosState corner) const;
  void FlyTo(PosState corner, float seconds);
  Vec2 origin_;
};

// A fire ball of the fifth boss: flies straight at where the hero was, and ends on the ground or on
// the hero.
class Boss5_fireBall final : public Component {
 public:
  static void Describe(Fields<Boss5_fireBall>& fields);

  void Die();

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  float speed = 0;
  Vec2 target;
  Vec2 velocity;

 private:
  void OnFrame() override;
};

}  // namespace quib
