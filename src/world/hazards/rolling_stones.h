#pragma once

#include <optional>

#include "framework/core/time_manager.h"
#include "level/objects/custom_object.h"

namespace engine {
class CircleCollider;
}

namespace quib {

class EffectControllor;
class RotateController;

// A boulder that waits until the hero enters its zone, rolls towards it, and bursts on the first
// thing that is not plain ground below it.
class TrapRollingStones final : public CustomPhysics2DObject {
 public:
  static void Describe(Fields<TrapRollingStones>& fields);

  void Bomb();
  void Die();

  Ref<Object> activeObj;

 private:
  void Init() override;
  void CustomUpdate() override;
  void CustomOnDestroy() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void OnZoneEntered(Collider& other);
  bool WallAhead() const;

  Ref<RotateController> rotateController_;
  Ref<CircleCollider> circle2d_;
  Ref<EffectControllor> effectControllor_;
  bool isActiveStone_ = false;
  // The x of the unit vector towards where the hero set it off.
  float dir_ = 0;
  std::optional<TimeManager::TimerId> waitDie_;
};

}  // namespace quib
