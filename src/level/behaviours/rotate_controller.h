#pragma once

#include "engine/tilemap/map_properties.h"
#include "level/objects/custom_object.h"

namespace quib {

// Turns its object about its own position while the level runs.
class RotateController final : public CustomObject {
 public:
  // The two senses are named as seen from behind the picture: `Clockwise` raises the angle.
  NAMED_MEMBER_ENUM(RotateType, None = -2, Anticlockwise, PingPong, Clockwise, Once);

  static constexpr char SPEED_TAG[] = "speed";
  static constexpr char ADD_SPEED_TAG[] = "addSpeed";
  static constexpr char ROTATE_TYPE_TAG[] = "rotateType";
  static constexpr char START_AGENT_TAG[] = "startAgent";
  static constexpr char TARGET_AGENT_TAG[] = "targetAgent";
  static constexpr char ROTATE_DIRECTION_TAG[] = "rotateDirection";

  static void Describe(Fields<RotateController>& fields);

  // Applies the keys that are present. Throws at one whose value is no number.
  void DisposeConfig(const MapProperties& props);
  // Back to `startAgent`.
  void Refresh() { SetAnglesZ(startAgent); }
  void SetAnglesZ(float value) { GetObject().SetAngle(value); }

  float speed = 0;     // degrees a second
  float addSpeed = 0;  // degrees a frame on top; while positive it grows by one a second
  RotateType rotateType = RotateType::None;
  float startAgent = 0;  // angles, in degrees
  float targetAgent = 0;
  int rotateDirection = -1;  // the z of the axis: positive raises the angle
  // Runs when a `Once` turn arrives.
  Action endAction;

 private:
  void Init() override {}
  void CustomUpdate() override;
  bool IsAtTarget() const;

  // A ping-pong turn happened in the frame before.
  bool isSwitch_ = false;
};

}  // namespace quib
