/*
 * Sets a bridge in motion: Init finds the parts, gives the plank chosen by type a clockwise
 * RotateController, adding one if needed, and starts the mover on the "platform" child.
 */
#include "world/platforms/rotating_bridge.h"

#include "engine/scene/fields.h"
#include "level/behaviours/movers.h"
#include "level/behaviours/rotate_controller.h"
#include "world/platforms/wheel_parts.h"

namespace quib {

void TrapRotationBridge::Describe(Fields<TrapRotationBridge>& fields) {
  fields.Inherit<CustomObject>().Add("type", &TrapRotationBridge::type);
}

void TrapRotationBridge::Reset() {
  platformShort_ = FindPart(GetObject(), "Rotating_bridge_short");
  platformLong_ = FindPart(GetObject(), "Rotating_bridge_long");
  moveController_ = GetObject().Child("platform").Require<MoveController>();
}

void TrapRotationBridge::Init() {
  // The plank is picked from the references that Reset fills, so this has to come first.
  Reset();
  Object& plank = type == Type::SHORT ? *platformShort_ : *platformLong_;
  rotateController = plank.GetOrAdd<RotateController>();
  rotateController->rotateType = RotateController::RotateType::Clockwise;
  moveController_->isMove = true;
}

REGISTER_COMPONENT(TrapRotationBridge);

}  // namespace quib
