/*
 * Setters store a placement relative to the parent and mark the world matrices of the object and
 * its whole subtree as stale; World() rebuilds one when it is next asked for. Changes of position
 * and angle made within a physics step are also summed up in stepMotion_, from which DrawnWorld
 * works out a pose between the last two.
 */
#include "engine/scene/object.h"

namespace engine {
namespace {

// More than this within one physics step is a jump to another place, and is drawn as one.
constexpr float kLongestGlide = 1.0f;
constexpr float kWidestGlideTurn = 45;

float TurnSense(const Object& parent) { return parent.World().Determinant() < 0 ? -1 : 1; }

}  // namespace

void Object::SetLocalPosition(Vec2 position) {
  if (position == position_) return;
  RecordStepMotion(position - position_, 0);
  position_ = position;
  PlacementChanged();
}

void Object::SetLocalAngle(float degrees) {
  if (degrees == angle_) return;
  RecordStepMotion({}, AngleDelta(angle_, degrees));
  angle_ = std::fmod(degrees, 360.0f);
  PlacementChanged();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) PlacementChanged();
}

void Object::SetLocalZ(float z) { z_ = z; }

const Affine& Object::World() const {
  if (std::exchange(worldIsStale_, false)) {
    const Affine local = Affine::Place(position_, angle_, scale_);
    world_ = parent_ ? parent_->World() * local : local;
  }
  return world_;
}

// Under a mirrored parent at 30 degrees a local angle of 10 gives 30 - 10 = 20; SetAngle(20) goes
// back with (20 - 30) * -1 = 10.
float Object::Angle() const {
  return parent_ ? parent_->Angle() + TurnSense(*parent_) * angle_ : angle_;
}

Vec2 Object::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Object::SetPosition(Vec2 position) {
  if (position == Position()) return;
  SetLocalPosition(parent_ ? parent_->World().Inverse().Point(position) : position);
}

void Object::SetAngle(float degrees) {
  SetLocalAngle(parent_ ? (degrees - parent_->Angle()) * TurnSense(*parent_) : degrees);
}

void Object::PlacementChanged() {
  // Marked before the hooks run, so that one asking for World() gets the new placement.
  worldIsStale_ = true;
  for (const auto& component : components_) {
    if (component->wantsPlacement_ && component->created_) component->OnPlacementChanged();
  }
  for (const auto& child : children_) child->PlacementChanged();
}

void Object::RecordStepMotion(Vec2 offset, float turn) {
  const FrameTime& time = Time();
  if (!time.inStep) return;
  if (stepMotion_.step != time.step) stepMotion_ = {time.step, {}, 0};
  stepMotion_.offset += offset;
  stepMotion_.turn += turn;
  // A sum past the limit starts again at zero: moves of 0.6 and 0.6 make 1.2, and the object is
  // drawn where it now stands.
  if (stepMotion_.offset.Length() > kLongestGlide) stepMotion_.offset = {};
  if (std::abs(stepMotion_.turn) > kWidestGlideTurn) stepMotion_.turn = 0;
}

bool Object::MovedInLastStep() const { return stepMotion_.step == Time().step; }

Vec2 Object::WorldStepOffset() const {
  const Vec2 own = MovedInLastStep() ? stepMotion_.offset : Vec2{};
  return parent_ ? parent_->WorldStepOffset() + parent_->World().Vector(own) : own;
}

Affine Object::DrawnWorld() const {
  const Object* moved = this;
  while (moved && !moved->MovedInLastStep()) moved = moved->parent_;
  if (!moved) return World();

  // With a step fraction of 0.25, an offset of 0.4 is drawn 0.3 back. An object that has not moved
  // itself keeps its local pose and follows the ancestor that has.
  const float back = moved == this ? 1 - Time().stepFraction : 0;
  const Affine local = Affine::Place(position_ - stepMotion_.offset * back,
                                     angle_ - stepMotion_.turn * back, scale_);
  return parent_ ? parent_->DrawnWorld() * local : local;
}

}  // namespace engine
