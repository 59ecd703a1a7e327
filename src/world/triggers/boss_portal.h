#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// On a pair of pipes that leads into a boss's arena, or out of it once the boss is dead.
class MapItemPortal final : public Component {
 public:
  static void Describe(Fields<MapItemPortal>& fields);

  // Its pipe calls this as the transfer begins.
  void OnTransferComplete() const;

  void OnCreate() override;
  void OnDestroy() override;
  void CheckContent() const override;

  bool isBossExitPortal = false;
  bool isBossEnterPortal = false;
  Ref<Object> In;
  Ref<Object> Out;
  // For the boss bar.
  int hp = 0;
  int index = 0;

 private:
  void OnBossDead();
};

}  // namespace quib
