#pragma once

#include <vector>

#include "level/objects/custom_object.h"

namespace quib {

// A wheel that turns steadily, with a level platform at the end of each arm.
class MapItemBigPinwheel final : public ITrigger {
 public:
  static void Describe(Fields<MapItemBigPinwheel>& fields);

  // Replaces the settings that are zero by their defaults.
  void SetInfo();
  // The arm to copy is the first child, and the hub the second.
  void Reset() override;

 private:
  static constexpr float kRadius = 2;
  static constexpr float kSpeed = 30;
  static constexpr int kArms = 3;

  void Init() override;
  void CustomFixedUpdate() override;
  void InitLeaves(float rotation, Object& arm);

  Ref<Object> leavesModel_;
  Ref<Object> leavesParent_;
  std::vector<Ref<Object>> platforms_;
  float radius_ = kRadius;
  float speed_ = kSpeed;  // degrees a second
  int direction_ = 1;     // positive is anticlockwise
  int leavesCount_ = kArms;
};

}  // namespace quib
