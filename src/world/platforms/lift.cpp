/*
 * Moves a platform along one axis and takes its riders with it. The map's texts are stored in
 * info, and on the first frame SetInfo turns them into numbers, after the start position is saved.
 * Contacts keep whoIsAboveMe_ up to date, and CustomUpdate then turns the lift at its ends, moves
 * it and hands the distance covered to Carry.
 */
#include "world/platforms/lift.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"
#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "level/hero/hero_movement.h"
#include "level/objects/role_actor.h"
#include "world/platforms/footing.h"

namespace quib {
namespace {

using DIR = TriggerLift::DIR;

struct Way {
  Vec2 heading;
  DIR back;
};

const Way& WayOf(DIR dir) {
  // Indexed by the value of DIR, so the rows must stay in the order L, R, U, D. The first row says
  // that L heads right and turns back as R.
  static constexpr std::array<Way, 4> kWays{
      {{kRight, DIR::R}, {kLeft, DIR::L}, {kUp, DIR::D}, {kDown, DIR::U}}};
  return kWays.at(static_cast<std::size_t>(dir));
}

float TilesToUnits(const std::string& text) {
  // Text that is no number counts as 0, so a lift with an unreadable speed stands still.
  return ParseFloat(text).value_or(0) * GameDefine::TileBite;
}

}  // namespace

void TriggerLift::Describe(Fields<TriggerLift>& fields) {
  fields.Inherit<EnvActor>()
      .Add("maxHeight", &TriggerLift::maxHeight)
      .Add("minHeight", &TriggerLift::minHeight)
      .Add("root", &TriggerLift::root);
}

void TriggerLift::Init(TmxObject& mapObject, const MapProperties& props) {
  const auto* tile = dynamic_cast<const TileObject*>(&mapObject);
  if (!tile) return;
  box2d_ = GetObject().Require<BoxCollider>();
  tile->SetBox2d(*box2d_);
  box2d_->SetTrigger(false);
  info = {props.Text("dir"), props.Text("leftrang"), props.Text("rightrang"), props.Text("speed"),
          props.Text("isOneTime", "false")};
}

void TriggerLift::Init() { box2d_ = GetObject().Require<BoxCollider>(); }

void TriggerLift::SetInfo() {
  const auto named = EnumFromName<DIR>(info.dir);
  if (!named) throw std::invalid_argument("\"" + info.dir + "\" is no direction for a lift");
  dir_ = *named;
  leftrang_ = TilesToUnits(info.leftrang);
  rightrang_ = TilesToUnits(info.rightrang);
  speed_ = TilesToUnits(info.speed);
  isOneTime_ = ParseBool(info.isOneTime).value_or(false);
}

void TriggerLift::OnFirstFrame() {
  EnvActor::OnFirstFrame();
  if (root) rootPos_ = root->Position();
  originPos_ = GetObject().Position();
  SetInfo();
  // A one-time lift waits for its first rider, while the others set off at once.
  isCanMove_ = !isOneTime_;
}

void TriggerLift::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) {
  PutOnTop(*collision.object, *box2d_);
  HandleCollisionStay(collision, side);
  // A vertical speed of zero also makes Carry set the hero on top of a vertical lift instead of
  // adding the step.
  if (collision.object->Get<HeroMovementControllor>()) collision.body->velocity.y = 0;
}

// Who was lifted on from the side or from below stands on top without a new contact.
void TriggerLift::HandleCollisionStay(const Collision& collision, CONTRACT_DIR side) {
  if (side != CONTRACT_DIR::BOTTOM) return;
  if (std::count(whoIsAboveMe_.begin(), whoIsAboveMe_.end(), collision.object) == 0) {
    whoIsAboveMe_.push_back(collision.object);
  }
  isCanMove_ = true;
}

void TriggerLift::HandleCollisionExit(const Collision& collision, CONTRACT_DIR) {
  std::erase(whoIsAboveMe_, collision.object);
}

bool TriggerLift::TurnAtEnds() {
  const Vec2 axis = IsVertical() ? kUp : kRight;
  const float along = Dot(GetObject().Position() - originPos_, axis);
  const float allowed = Clamp(along, -leftrang_, rightrang_);
  // With ranges of 2 and 3, a lift found at 3.1 is clamped to 3, so it reverses and is moved back
  // by 0.1. A one-time lift stops where it is instead.
  if (along == allowed) return true;
  if (isOneTime_) return false;
  dir_ = WayOf(dir_).back;
  GetObject().Move(axis * (allowed - along));
  return true;
}

void TriggerLift::CustomUpdate() {
  Object& lift = GetObject();
  const Vec2 from = lift.Position();
  if (!isCanMove_ || !TurnAtEnds()) return;
  if (const float y = lift.Position().y; IsVertical() && (y >= maxHeight || y <= minHeight)) {
    // The riders are forgotten before the jump, or Carry would take them along to the root's
    // position.
    whoIsAboveMe_.clear();
    lift.SetPosition(rootPos_);
  }
  lift.Move(WayOf(dir_).heading.Rotated(lift.Angle()) * speed_ * Time().delta);
  // Measured from before TurnAtEnds, so the step includes the correction made at an end.
  Carry(lift.Position() - from);
}

void TriggerLift::Carry(Vec2 step) {
  for (const Ref<Object>& rider : whoIsAboveMe_) {
    const Ref<RoleActor> role = rider ? rider->Get<RoleActor>() : nullptr;
    if (!role) continue;
    // Resting riders are placed at the top afresh, so small errors don't add up on a vertical
    // lift. A rider with vertical speed, such as one in a jump, is shifted by the step and keeps
    // its height relative to the lift.
    if (IsVertical() && role->Rigidbody()->velocity.y == 0) {
      PutOnTop(*rider, *box2d_);
    } else {
      rider->Move(step);
    }
  }
}

REGISTER_COMPONENT(TriggerLift);

}  // namespace quib
