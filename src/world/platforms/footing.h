#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// Moves `rider` straight up or down until its origin is level with the top of `platform`.
void PutOnTop(Object& rider, const Collider& platform);

// The hero counts as landed, and stops, a little above the ground. Over a platform that is sinking
// it would never arrive, so this sets it down on the level box collider of its object.
class FirmFooting final : public Component {
 public:
  void OnCreate() override;

 private:
  void OnStep() override;

  Ref<Collider> deck_;
};

}  // namespace quib
