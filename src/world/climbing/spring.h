#pragma once

#include "engine/animation/animator.h"
#include "level/objects/custom_object.h"

namespace quib {

// Holds a hero who lands on it for the length of its launch animation, then throws it up.
class ItemSpring final : public CustomPhysics2DObject {
 public:
  void addForceToObject();

 private:
  void Init() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void HandleCollisionExit(const Collision& collision, CONTRACT_DIR side) override;

  Ref<Animator> anim_;
};

// On the spring's launch state.
class spring final : public StateHook {
 public:
  void OnStateExit(Animator& animator) override;
};

}  // namespace quib
