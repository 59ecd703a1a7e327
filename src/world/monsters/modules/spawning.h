#pragma once

#include "world/monsters/monster_buff_base.h"

namespace quib {

// While the hero is near, lets out other monsters, or throws rocks or boomerangs.
class MonsterBuff_Spawn final : public MonsterBuffBase {
 public:
  // The wait for the next spawn starts again.
  void Refresh();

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
};

}  // namespace quib
