/*
 * Builds a wheel by copying an arm around a hub, then turns the hub in each physics step and sets
 * the platforms level again. Init finds the two children and replaces zero settings before it
 * makes an arm, because the number, angle and length of the arms depend on them.
 */
#include "world/platforms/big_pinwheel.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "world/platforms/wheel_parts.h"

namespace quib {
namespace {

constexpr float kLineScalePerUnit = 5;

}  // namespace

void MapItemBigPinwheel::Describe(Fields<MapItemBigPinwheel>& fields) {
  fields.Inherit<ITrigger>()
      .Add("_radius", &MapItemBigPinwheel::radius_)
      .Add("_speed", &MapItemBigPinwheel::speed_)
      .Add("_direction", &MapItemBigPinwheel::direction_)
      .Add("_leavesCount", &MapItemBigPinwheel::leavesCount_);
}

void MapItemBigPinwheel::Reset() {
  ITrigger::Reset();
  leavesModel_ = GetObject().ChildAt(0);
  leavesParent_ = GetObject().ChildAt(1);
}

void MapItemBigPinwheel::SetInfo() {
  if (radius_ == 0) radius_ = kRadius;
  if (speed_ == 0) speed_ = kSpeed;
  if (direction_ == 0) direction_ = 1;
  if (leavesCount_ == 0) leavesCount_ = kArms;
}

void MapItemBigPinwheel::Init() {
  Reset();
  SetInfo();
  for (int i = 0; i < leavesCount_; ++i) {
    InitLeaves(ArmAngle(i, leavesCount_), Instantiate(*leavesModel_, leavesParent_.Get()));
  }
}

void MapItemBigPinwheel::InitLeaves(float rotation, Object& arm) {
  Object& platform = *FindPart(arm, "platform");
  Object& line = *FindPart(arm, "line");
  platform.SetLocalPosition({0, radius_});
  // The line's scale grows with the radius: a radius of 2 gives 10.
  line.SetLocalScale({1, kLineScalePerUnit * radius_});
  line.Require<Renderer>().material.Set("_Scale", radius_);
  arm.SetLocalAngle(rotation);
  // Cancels the arm's own angle, so the platform starts level with the hub.
  platform.SetLocalAngle(-rotation);
  // A copy of an inactive model is inactive too, so it is switched on once laid out.
  arm.SetActive(true);
  platforms_.emplace_back(platform);
}

void MapItemBigPinwheel::CustomFixedUpdate() {
  // Only the sign of direction_ counts; its size does not change the speed.
  leavesParent_->Turn(kStepSeconds * (direction_ > 0 ? speed_ : -speed_));
  // Turning each back by the same step would let rounding tilt it over the minutes.
  for (const Ref<Object>& platform : platforms_) platform->SetAngle(0);
}

REGISTER_COMPONENT(MapItemBigPinwheel);

}  // namespace quib
