// How the hero's movement feels for the ground and the ceiling.
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

constexpr float kHalfSole = 0.2f;
// Rising faster than this from flat ground is the start of a jump.
constexpr float kTakeOffSpeed = 0.01f;
constexpr float kSlopeReach = 1;

constexpr float kHeadHeightFallback = 1.6f;
constexpr float kHeadReach = 0.23f;
// A head that grazes a corner is moved this far from it. A hit nearer than the least is no corner.
constexpr float kCornerClearance = 0.36f;
constexpr float kLeastCornerDistance = 0.01f;

}  // namespace

bool HeroMovementControllor::IsCheckGround() const {
  return data_->heroState() != HeroState::DIE && data_->heroPosState != HeroPositionState::ROPE &&
         data_->rattanType != RattanType::getOn && data_->jumpType != JumpType::springJumpe;
}

RayHit HeroMovementControllor::ProbeUnderFeet(LayerMask layers) const {
  return Raycast(groundCheck->Position() + kRight * kHalfSole, kLeft, 2 * kHalfSole, layers);
}

void HeroMovementControllor::checkIsGround() {
  HeroPositionState& place = data_->heroPosState;
  if (!ProbeUnderFeet(groundLayerMask) || !IsCheckGround()) {
    if (place == HeroPositionState::GROUND) place = HeroPositionState::AIR;
    SetIsGround(false);
    return;
  }
  if (curGroundAngle == 0 && rig->velocity.y > kTakeOffSpeed) return;
  if (place != HeroPositionState::RATTAN) place = HeroPositionState::GROUND;
  data_->jumpType = JumpType::none;
  SetIsGround(true);
  data_->rattanType = RattanType::none;
  jumpCount = 0;
}

void HeroMovementControllor::CheckGroundAngle() {
  const Object& hero = GetObject();
  const RayHit hit =
      Raycast(hero.Position(), kDown.Rotated(hero.Angle()), kSlopeReach, groundLayerMask);
  if (!hit) return;
  // Flat ground must give exactly 0.
  curGroundAngle = hit.normal == kUp ? 0 : AngleBetween(hit.normal, kRight) - 90;
}

void HeroMovementControllor::checkIsHitTop() {
  if (isGround_ || rig->velocity.y <= 0) {
    isHitTop_ = false;
    return;
  }
  Object& hero = GetObject();
  const Vec2 head =
      ceilingCheck ? ceilingCheck->Position() : hero.Position() + kUp * kHeadHeightFallback;
  const RayHit left = Raycast(head, kLeft, kHeadReach, groundLayerMask);
  const RayHit right = Raycast(head, kRight, kHeadReach, groundLayerMask);
  if (static_cast<bool>(left) == static_cast<bool>(right)) {
    SetIsHitTop(static_cast<bool>(left));
    return;
  }
  const float distance = left ? left.distance : right.distance;
  if (distance < kLeastCornerDistance) return;
  hero.SetLocalPosition(hero.LocalPosition() +
                        (left ? kRight : kLeft) * (kCornerClearance - distance));
  rig->velocity.x = 0;
}

}  // namespace quib
