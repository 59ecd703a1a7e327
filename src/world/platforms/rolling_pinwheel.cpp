/*
 * Builds a wheel of arms on a track and turns it by the hero's position. On the first frame the
 * wheel finds its parts and copies the model arm leavesCount times, and Init lays a track as long
 * as the mover's range. An arm's platform reports the hero to the wheel through checkDifTargetTf
 * and SetIsMove. CustomFixedUpdate then turns that platform's distance from the hub into rotation
 * and a rolling direction.
 */
#include "world/platforms/rolling_pinwheel.h"

#include "engine/physics/collision.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "level/objects/contact_relays.h"
#include "world/platforms/track.h"
#include "world/platforms/wheel_parts.h"

namespace quib {
namespace {

using Wheel = MapItemRotatePinwheel;
using Arm = RotatePinwheelLeave;

// Keeps a whole number of tiles from being rounded down to one less.
constexpr float kRounding = 1e-3f;

bool IsHero(const Collision& collision) {
  return collision.object && collision.object->GetLayer() == LayerType::Hero;
}

}  // namespace

void Arm::Reset() {
  line_ = FindPart(GetObject(), "line");
  platform_ = FindPart(GetObject(), "platform");
  platformParent_ = platform_->Parent();
}

void Arm::Init(float rotation, float radius) {
  Reset();
  platformParent_->SetLocalPosition({0, radius});
  // Cancels the arm's own rotation, so an arm at 90 degrees gets -90 here and its platform lies
  // level.
  platformParent_->SetLocalAngle(-rotation);
  line_->SetLocalPosition({0, radius / 2});
  line_->SetLocalScale(
      {1, radius * kPixelsPerUnit / line_->Require<SpriteRenderer>().sprite->size.x});
  GetObject().SetLocalAngle(rotation);
  GetObject().SetActive(true);
}

void Arm::Init() {
  // platform_ must be set by now, which Reset does when the wheel lays the arm out.
  auto& contacts = Physics2DCollision::Get(*platform_);
  contacts.onEnter.Add({this, &Arm::OnEnter});
  contacts.onExit.Add({this, &Arm::OnExit});
}

void Arm::OnEnter(const Collision& collision, CONTRACT_DIR) {
  if (!IsHero(collision)) return;
  // The target is set before the movement is switched on, so the wheel works from the arm just
  // stepped on.
  rotatePinwheel->checkDifTargetTf = platformParent_;
  rotatePinwheel->SetIsMove(true);
}

void Arm::OnExit(const Collision& collision, CONTRACT_DIR) {
  if (IsHero(collision) && rotatePinwheel) rotatePinwheel->SetIsMove(false);
}

void Wheel::Describe(Fields<Wheel>& fields) {
  fields.Inherit<CustomObject>()
      .Add("radius", &Wheel::radius)
      .Add("leavesCount", &Wheel::leavesCount)
      .Add("rotateSpeed", &Wheel::rotateSpeed);
}

bool Wheel::IsMove() const { return moveController_->isMove; }

void Wheel::SetIsMove(bool move) { moveController_->isMove = move; }

// The arms are made here, not in the template, so that each placement has its own size.
void Wheel::OnFirstFrame() {
  // The parts must be found first: InitLeaves copies the model, and RefreshTrack, run by Init,
  // needs the track and the mover.
  Reset();
  InitLeaves();
  CustomObject::OnFirstFrame();
}

void Wheel::Reset() {
  leavesModel_ = FindPart(GetObject(), "Leave");
  leavesParent_ = FindPart(GetObject(), "Leaves");
  track_ = GetObject().GetBelow<rails::Track>();
  moveController_ = GetObject().GetBelow<MoveController>();
  moveController_->target = leavesParent_;
}

void Wheel::InitLeaves() {
  if (!leavesModel_) leavesModel_ = FindPart(GetObject(), "Leave");
  if (!leavesParent_) leavesParent_ = FindPart(GetObject(), "Leaves");
  if (!leavesModel_ || !leavesParent_) {
    LogError("无法找到 Leave | Leaves.");
    Reset();
    return;
  }
  // When the count already matches, the arms are kept as they are, so a changed radius takes
  // effect only through RefreshLeaves.
  if (std::ssize(leaveList_) == leavesCount) return;

  leaveList_.clear();
  for (Object* arm : leavesParent_->Children()) arm->DestroyNow();
  for (int i = 0; i < leavesCount; ++i) {
    auto& arm = Instantiate(*leavesModel_, leavesParent_.Get()).Require<Arm>();
    arm.rotatePinwheel = this;
    leaveList_.emplace_back(arm);
  }
  RefreshLeaves();
}

void Wheel::RefreshLeaves() {
  int index = 0;
  // Four arms get 0, 90, 180 and 270 degrees.
  for (const Ref<Arm>& arm : leaveList_) arm->Init(ArmAngle(index++, leavesCount), radius);
}

void Wheel::RefreshTrack() {
  const MoveController& move = *moveController_;
  if (move.moveType == MoveController::MoveType::WayPoint) return;
  const bool vertical = move.moveType == MoveController::MoveType::Vertical;
  // The lower and left limits may be given as negative numbers: a top of 3 tiles and a bottom of
  // -2 make a travel of 5. A quotient that comes out as 4.9999 would be cut to 4, and the added
  // 0.001 keeps it at 5.
  const float travel = vertical ? move.topScope + std::abs(move.bottomScope)
                                : move.rightScope + std::abs(move.leftScope);
  track_->Init(static_cast<int>(travel / GameDefine::TileBite + kRounding), move.moveType);
  // The track is laid along its own x axis, so a vertical one is turned upright.
  track_->GetObject().SetLocalAngle(vertical ? kUp.Angle() : 0);
}

void Wheel::CustomFixedUpdate() {
  if (!IsMove() || !checkDifTargetTf) return;
  // A platform 2 units right of the hub gives -2, which at a rotateSpeed of 0.5 turns the wheel by
  // -1 degree a step. The offset shrinks to zero as the platform comes level with the hub's x, so
  // the turning dies down there.
  const float offset = moveController_->GetObject().Position().x - checkDifTargetTf->Position().x;
  moveController_->dir = offset;
  leavesParent_->Turn(offset * rotateSpeed);
  // The opposite turn keeps the platforms level while the wheel rotates.
  for (const Ref<Arm>& arm : leaveList_) arm->SetRotate(-offset * rotateSpeed);
}

REGISTER_COMPONENT(RotatePinwheelLeave);
REGISTER_COMPONENT(MapItemRotatePinwheel);

}  // namespace quib
