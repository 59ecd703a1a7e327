#pragma once

#include "world/bosses/boss_module.h"

namespace engine {
class ParticleSystem;
}

namespace quib {

// The first boss: walks at the hero, whirls across the arena with its blades, warns with a rage
// and then swings a storm in front of it.
class MonsterBuff_Boss1 final : public MonsterBuff_Boss {
 public:
  MonsterBuff_Boss1() : MonsterBuff_Boss(BossState::bladestorm) {}

  // Faces the hero, except in a storm, and walks on at `speed`.
  void UpdateDirectionAndSpeed();

  float speed = 0;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  const MonsterBuffParema_Boss& Block() const override { return infos->Boss1; }
  void Enter(BossState state) override;
  void OnBossDead() override;
};

// The storm in front of the first boss: it hurts for a while after each swing.
class Boss1_stormAttack final : public Component {
 public:
  static constexpr float kSeconds = 1.5f;

  void OnStormAttack();
  void OnStormAttackEnd();

  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerStay(Collider& other) override;

 private:
  Ref<BoxCollider> box_;
  Ref<ParticleSystem> ps_;
};

}  // namespace quib
