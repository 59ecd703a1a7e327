#pragma once

#include "world/monsters/monster_buff_base.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

namespace quib {

// Rests, and jumps in an arc: onwards until a wall, or to and fro.
class MonsterBuff_Parabola final : public MonsterBuffBase {
 public:
  void BeginJump();
  bool CheckGround() const;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  void Rest();
  bool WallAhead() const;

  Ref<Body> rig_;
  Ref<BoxCollider> box2d_;
  float idleTime_ = 0;
};

}  // namespace quib
