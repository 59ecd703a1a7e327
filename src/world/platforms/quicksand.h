#pragma once

#include "level/objects/custom_object.h"
#include "level/objects/roles.h"

namespace engine {
class BoxCollider;
}

namespace quib {

// A solid box, centred on its object, that sinks under the hero and slows it down. The surface that
// the player sees stays where it is.
class TrapQuicksand final : public CustomPhysics2DObject, public IReplaceObj {
 public:
  static void Describe(Fields<TrapQuicksand>& fields);

  void ResetPos();
  // A copy of the sand keeps its own settings: nothing passes over.
  void ReplaceObj(Object& /*replaced*/, Object& /*replacement*/) override {}

  // Of sinking, in units a second.
  float speed = 0;

 private:
  void Init() override;
  void CustomUpdate() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void HandleCollisionExit(const Collision& collision, CONTRACT_DIR side) override;
  void FitSurface(const Ref<Object>& surface);

  Ref<BoxCollider> boxCollider_;
  Vec2 begin_;
  // The hero is on it.
  bool isStart_ = false;
};

}  // namespace quib
