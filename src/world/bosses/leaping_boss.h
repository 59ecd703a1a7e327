#pragma once

#include <optional>

#include "level/objects/arc_flight.h"
#include "world/bosses/boss_module.h"
#include "world/monsters/monster_kinds.h"

namespace quib {

// The second boss: leaps onto where the hero stands, or rises high and crashes down on it.
class MonsterBuff_Boss2 final : public MonsterBuff_Boss {
 public:
  MonsterBuff_Boss2() : MonsterBuff_Boss(BossState::leapAttack) {}

  // Faces the hero.
  void UpdateDirectionAndSpeed();
  // One step of the flight that lands on `target` after `leapTime` seconds, and the poses of its
  // rise, fall and landing.
  void LeapAttack(float leapTime);
  // Its feet are on the ground.
  bool CheckGround() const;

  float gravity = -9.8f;
  Vec2 target;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  const MonsterBuffParema_Boss& Block() const override { return infos->Boss2; }
  void Enter(BossState state) override;
  void OnBossDead() override;

  // Aims at the ground below the hero, raised by `rise`.
  void TakeOff(float rise, MonsterState pose);
  void Land();
  void leapAttack() const;
  void fallenAttack() const;

  std::optional<ArcFlight> flight_;
  float gravityScale_ = 1;
};

}  // namespace quib
