#pragma once

#include "world/monsters/monster_buff_base.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

namespace quib {

// Walks between walls and patrol limits, and may charge at a hero it sees ahead.
class MonsterBuff_Move final : public MonsterBuffBase {
 public:
  // 1 to the right, -1 to the left.
  int direction() const { return direction_; }
  // A change mirrors the monster.
  void SetDirection(int direction);
  void TurnDirection();

  void OnCreate() override;

  // Its sign does not matter.
  float speed = 0;
  // Where the wall probe starts, from the monster's position.
  Vec2 origin{0, 0.32f};

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;

  void checkStun();
  void CheckTurnDirection();
  void CheckRigVelocity();
  void CheckRush();
  void Stun();

  Vec2 Ahead() const { return kRight * static_cast<float>(direction_); }
  bool WallAhead() const;
  bool PastPatrolLimit() const;
  bool SeesHero() const;

  Ref<Body> rig_;
  Ref<BoxCollider> box_;
  MonsterBuffParema_Move info_;
  int direction_ = 1;
  float stunnedAt_ = 0;
  float startX_ = 0;
};

}  // namespace quib
