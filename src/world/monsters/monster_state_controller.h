#pragma once

#include "framework/defs/death_type.h"
#include "level/objects/roles.h"
#include "world/monsters/monster_kinds.h"

namespace quib {

class EffectControllor;
class MonsterBuff_Animation;
class MonsterBuff_Move;

// The one owner of what a monster is seen to do: it turns each change of state into an animation,
// goes on to the next state when that ends, and runs the death.
class MonsterStateController final : public Component, public IMonster {
 public:
  static void Describe(Fields<MonsterStateController>& fields);

  MonsterState monsterState() const { return monsterState_; }
  // Ignored for the present state, and once the monster has died.
  void SetMonsterState(MonsterState state);
  bool IsDead() const { return monsterState_ == MonsterState::Die; }
  bool IsBoss() const override { return monsterType == MonsterType::Boss; }

  // Null for a monster without that module.
  Ref<MonsterBuff_Animation> MonsterAnim() const;
  Ref<MonsterBuff_Move> MonsterMove() const;

  // Ends an ordinary monster's death: it is seen no more.
  void Die() { GetObject().SetActive(false); }

  void OnCreate() override;

  MonsterType monsterType = MonsterType::None;
  // Of the last kill message that named the monster.
  DeathType deathType = DeathType::none;
  // Set by the module of a boss whose "die" is a loop.
  bool loopsBossDeath = false;
  Ref<EffectControllor> effectControllor;

 private:
  void Enter(MonsterState state);
  void Animate(MonsterState state);
  void Loop(const std::string& animation) const;
  void PlayOnce(const std::string& animation, const Action& then) const;
  void DieAsBoss();
  void DieAsMonster();

  MonsterState monsterState_ = MonsterState::None;
};

}  // namespace quib
