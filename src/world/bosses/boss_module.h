#pragma once

#include <string_view>

#include "world/bosses/boss_graph.h"
#include "world/monsters/monster_buff_base.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

namespace quib {

class MonsterBuff_Hp;

// What the five boss modules share: the walk through the graph, the facing, the bullet drops, and
// their answers to the boss's death. Each boss says what it does in each state.
class MonsterBuff_Boss : public MonsterBuffBase {
 public:
  BossState bossState() const { return bossState_; }
  // Ignored once the boss has died; otherwise the boss does what the state asks, even again.
  void SetBossState(BossState state);
  // 1 faces left, as the bosses are drawn, and -1 right.
  int direction() const { return direction_; }
  void SetDirection(int direction);

  // Moves on to the drawn node once the present one has lasted its time.
  void UpateBossStateTimer();
  void UpdateNextStateIndex();

  void OnCreate() override;

  float time = 0;  // in the present node
  float timeGenBullet = 0;
  int curStateIndex = 0;
  int nextStateIndex = 0;

 protected:
  explicit MonsterBuff_Boss(BossState bulletState) : bulletState_(bulletState) {}

  void Init(const BuffParemaPtr& obj, bool isInit) override;
  virtual const MonsterBuffParema_Boss& Block() const = 0;
  // What this boss does on entering the state, besides the idle and appearing poses that every
  // boss takes.
  virtual void Enter(BossState state) = 0;
  virtual void OnBossDead() = 0;

  bool IsDead() const;
  // Where it drops its bullets.
  BossState BulletState() const { return bulletState_; }
  const FSMStateData& CurrentNode() const { return Block().fsmData.FSM.at(curStateIndex); }
  // Leaves the present node at once.
  void AdvanceGraph();
  // Gathers the time for the next drop, and drops at `at` when it is due in the bullet state.
  void DropBullets(Vec2 at, bool canDrop = true);
  // Turns to the hero: 1 when the hero is level with the boss or to its left.
  void TurnToHero();
  int HitPoints() const;
  // The particles of that child, and all below it.
  void PlayEffect(std::string_view child) const;
  void StopEffect(std::string_view child) const;
  // The clip of that child's first child, and the particles of the children below that.
  void PlaySpin(std::string_view child) const;

  Ref<Object> hero;
  Ref<Body> rig;
  Ref<BoxCollider> box2d;

 private:
  void OnDeath();
  void OnBossBulletCollected() const;

  BossState bulletState_;
  BossState bossState_ = BossState::none;
  int direction_ = 1;
  mutable Ref<MonsterBuff_Hp> hp_;
};

}  // namespace quib
