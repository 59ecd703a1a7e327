#pragma once

#include "engine/physics/physics.h"
#include "world/monsters/monster_buff_base.h"

namespace quib {

// While the hero is near, lets out other monsters, or throws rocks or boomerangs.
class MonsterBuff_Spawn final : public MonsterBuffBase {
 public:
  // The wait for the next spawn starts again, and so does the trial throw.
  void Refresh();
  // Follows a rock thrown now to meet the hero after its time of flight, in short casts, up to the
  // first thing that it would hit. Nothing asks it yet before a throw.
  bool CheckBallisticRock();

 private:
  using BuffBase::Refresh;

  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;
  bool IsDue() const;
  void Spawn();

  // What is about to be thrown waits under it.
  Ref<Object> bulletRoot_;
  float spawnedAt_ = 0;
  int spawnTimes_ = 0;

  // The trial throw: where it has got to, its launch velocity, gravity's pull, time flown, and
  // what it hit.
  Vec2 rayPos_;
  Vec2 speed_;
  Vec2 Gravity_;
  float dTime_ = 0;
  RayHit hit_;
};

}  // namespace quib
