#pragma once

#include "level/objects/roles.h"
#include "world/monsters/monster_buff_base.h"

namespace quib {

class MonsterBuff_Move;
struct MsgKillSomeOne;

// Turns the kill messages that name the monster into lost hit points, and at none into its death.
class MonsterBuff_Hp final : public MonsterBuffBase, public IHitPoints {
 public:
  int getCurHp() const { return hp_; }
  // 0 or less kills.
  void SetHp(int hp);
  void Die();

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void OnHurt(const MsgKillSomeOne& kill);

  // Null unless the brain lists walking before hit points.
  Ref<MonsterBuff_Move> move_;
  int hp_ = 0;
};

// A fuse: the monster dies after a set time, or at the first wall that it walks into.
class MonsterBuff_SelfKilling final : public MonsterBuffBase {
 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CustomUpdate() override;

  float litAt_ = 0;
};

}  // namespace quib
