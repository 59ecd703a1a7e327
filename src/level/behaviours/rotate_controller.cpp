/*
 * Turns an object step by step in the way `rotateType` names. DisposeConfig fills the fields from
 * map properties; CustomUpdate then picks the sense, stops or reverses near `targetAgent`, and
 * sets the new angle. CustomUpdate also rewrites the public fields as it goes, so they don't stay
 * as configured.
 */
#include "level/behaviours/rotate_controller.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

// The window spans ten degrees around the target, so a step up to that size can't jump over it.
constexpr float kArrivalDegrees = 5;

template <class Field, class Number>
void Apply(const MapProperties& props, const char* key,
           std::optional<Number> (*parse)(std::string_view), Field& field) {
  const std::string* text = props.Find(key);
  if (!text) return;
  const auto number = parse(*text);
  if (!number) throw std::invalid_argument("\"" + *text + "\" is no value for " + key);
  field = static_cast<Field>(*number);
}

}  // namespace

void RotateController::Describe(Fields<RotateController>& fields) {
  fields.Inherit<CustomObject>()
      .Add(SPEED_TAG, &RotateController::speed)
      .Add(ADD_SPEED_TAG, &RotateController::addSpeed)
      .Add(ROTATE_TYPE_TAG, &RotateController::rotateType)
      .Add(START_AGENT_TAG, &RotateController::startAgent)
      .Add(TARGET_AGENT_TAG, &RotateController::targetAgent)
      .Add(ROTATE_DIRECTION_TAG, &RotateController::rotateDirection);
}

void RotateController::DisposeConfig(const MapProperties& props) {
  Apply(props, SPEED_TAG, ParseFloat, speed);
  Apply(props, ADD_SPEED_TAG, ParseFloat, addSpeed);
  Apply(props, ROTATE_TYPE_TAG, ParseInt, rotateType);
  Apply(props, START_AGENT_TAG, ParseInt, startAgent);
  Apply(props, TARGET_AGENT_TAG, ParseInt, targetAgent);
  Apply(props, ROTATE_DIRECTION_TAG, ParseInt, rotateDirection);
}

bool RotateController::IsAtTarget() const {
  return std::abs(AngleDelta(GetObject().Angle(), targetAgent)) <= kArrivalDegrees;
}

void RotateController::CustomUpdate() {
  switch (rotateType) {
    case RotateType::None: return;
    case RotateType::Anticlockwise: rotateDirection = -1; break;
    case RotateType::Clockwise: rotateDirection = 1; break;
    case RotateType::Once:
      if (!IsAtTarget()) break;
      // Cleared before the callback, which may therefore choose a new type for the next turn.
      rotateType = RotateType::None;
      endAction();
      return;
    case RotateType::PingPong:
      // Start and target may lie within one window; the flag then stops a second swap in the very
      // next frame.
      isSwitch_ = IsAtTarget() && !isSwitch_;
      if (!isSwitch_) break;
      std::swap(startAgent, targetAgent);
      rotateDirection = rotateDirection > 0 ? -1 : 1;
      break;
  }
  if (addSpeed > 0) addSpeed += Time().delta;
  const auto sense = static_cast<float>(Clamp(rotateDirection, -1, 1));
  // `speed` is scaled by the frame time, `addSpeed` is not: at speed 90, addSpeed 0.5 and a frame
  // of 0.02 s, addSpeed grows to 0.52 and the step is 1.8 + 0.52 = 2.32 degrees.
  SetAnglesZ(GetObject().Angle() + sense * (speed * Time().delta + addSpeed));
}

REGISTER_COMPONENT(RotateController);

}  // namespace quib
