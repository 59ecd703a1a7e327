#pragma once

#include <memory>

#include "level/objects/custom_object.h"

namespace engine {
struct ObjectTemplate;
}

namespace quib {

class EffectControllor;

// The hero's apple: it flies level until it hits something or has gone its distance.
class Bullet final : public CustomPhysics2DObject {
 public:
  static void Describe(Fields<Bullet>& fields);

  void StopFly();

  // Left behind where the flight ends.
  std::shared_ptr<const ObjectTemplate> effect;
  float moveSpeed = 4.928f;
  float flyDistance = 12;  // tiles
  // 1 or -1; the thrower sets it before the first frame.
  int direction = 1;

 private:
  void Init() override;
  void CustomUpdate() override;
  void HandleTriggerEnter(Collider& other) override;

  float flyPoint_ = 0;
  bool isFly_ = false;
  Ref<EffectControllor> effectControllor_;
};

}  // namespace quib
