#pragma once

#include <map>

#include "world/monsters/monster_buff_base.h"

namespace quib {

struct MsgKillSomeOne;
struct MsgOneChangeBrain;

struct AngryInfo {
  AngryType angryType = AngryType::None;
  Asset<ObjectTemplate> brain;
};

// Reacts when the hit points land exactly on a threshold.
class MonsterBuff_Angry final : public MonsterBuffBase {
 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void OnAngry(const MsgKillSomeOne& kill);
  void React(const AngryInfo& reaction, int hp);

  std::map<int, AngryInfo> hash_;
};

// Replaces its monster by another.
class MonsterBuff_Change final : public MonsterBuffBase {
 public:
  void OnCreate() override;

 private:
  void OnChangeBrain(const MsgOneChangeBrain& change);
};

}  // namespace quib
