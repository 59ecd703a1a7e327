#pragma once

#include "world/monsters/monster_buff_base.h"

namespace engine {
class ClipPlayer;
}

namespace quib {

// Moves the monster along a fixed path, as a clip: on a line, or, when the path's box has both
// width and height, in a bow tie through its corners.
class MonsterBuff_Animation final : public MonsterBuffBase {
 public:
  static constexpr char DefaultAnimName[] = "anim";

  static void Describe(Fields<MonsterBuff_Animation>& fields);

  void Stop();
  void filp_x() { Mirror(GetObject()); }
  void ActiveChanged(bool active) override;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;

  Ref<ClipPlayer> anim_;
};

}  // namespace quib
