// Running, braking, jumping and bouncing.
#include <algorithm>

#include "data/config/sounds.h"
#include "data/player/achievement_manager.h"
#include "engine/physics/body.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

// For this long after leaving the ground, a jump still counts as the first.
constexpr float kCoyoteSeconds = 0.2f;
// How long a direction is held before a walk becomes a run.
constexpr float kWalkSeconds = 0;
constexpr float kStompShare = 0.8f;
constexpr float kStompForceFallback = 400;
// Just enough to count as rising.
constexpr float kReboundSpeed = 0.01f;

}  // namespace

void HeroMovementControllor::jump() {
  if (data_->springType == SpringType::getOn || jumpCount > 1) return;
  AchievementManager::CheckAchievement(AchievementType::jump, -1, -1);

  const bool hasFooting = isGround_ || Time().SinceSceneLoad() - lastOnGroundTime_ < kCoyoteSeconds;
  // Without footing the first jump is forfeited. Leaving an edge 0.1 seconds ago still gives
  // jumpAc[0] and a count of 1; after 0.3 seconds it gives jumpAc[1] and a count of 2, which
  // blocks a third.
  if (!hasFooting) jumpCount = 1;
  data_->jumpType = jumpCount == 0 ? JumpType::shortJump : JumpType::doubleJump;
  if (data_->heroState() == HeroState::ONWALL || data_->heroState() == HeroState::ROPE) {
    enableMove_ = true;
  }
  data_->SetHeroState(HeroState::JUMP);
  PlaySound(jumpCount == 0 ? SOUNDID::SOUND_JUMP_SHORT : SOUNDID::SOUND_JUMP_DOUBLE);
  // Clearing the vertical speed first makes the force lift the hero equally from a fall and from a
  // rise.
  rig->velocity.y = 0;
  rig->AddForce(kUp * jumpAc.at(jumpCount++));
}

void HeroMovementControllor::jumpHigh() {
  const float held = Time().SinceSceneLoad() - timePressUpBtn_;
  if (held < mintimePressUpBtn || held > maxtimePressUpBtn) return;
  // Follows a first jump or continues a long one; 2 after a second jump and 1000 after a bump are
  // refused. Storing 999 also bars jump() until the count is reset.
  if (jumpCount != 1 && jumpCount != kLongJumping) return;
  if (jumpCount == 1) PlaySound(SOUNDID::SOUND_JUMP_LONG);
  data_->jumpType = JumpType::longJump;
  data_->SetHeroState(HeroState::JUMP);
  rig->velocity.y = speedJumpHigh;
  jumpCount = kLongJumping;
}

void HeroMovementControllor::MoveTowards(int direction) {
  if (!enableMove_) return;
  SetMoveAcDirection(direction);
  isGround_ ? move() : moveAir();
}

void HeroMovementControllor::move() {
  const auto dir = static_cast<float>(moveAcDirection_);
  const Vec2 alongGround = kRight.Rotated(curGroundAngle) * dir;
  const float now = Time().SinceSceneLoad();
  Vec2& velocity = rig->velocity;
  if (velocity.Length() > maxSpeed) {
    // The cap acts a step late: with maxSpeed 5 and moveAc 0.5 on flat ground, 4.8 grows to 5.3
    // and is then cut to 5.
    velocity.x = maxSpeed * alongGround.x;
  } else if (velocity.x * dir < 0) {
    timeSinceheroMoveStart_ = now;
    // Turning on the ground skips the acceleration: at 2 to the right with maxSpeed 5, pressing
    // left gives -5 at once.
    velocity = alongGround * maxSpeed + kUp * velocity.y;
  } else {
    velocity += alongGround * moveAc;
  }
  const bool runs = now - timeSinceheroMoveStart_ >= kWalkSeconds || isDoubleMove;
  data_->SetHeroState(runs ? HeroState::RUN : HeroState::MOVE);
}

void HeroMovementControllor::moveAir() {
  const auto dir = static_cast<float>(moveAcDirection_);
  float& speed = rig->velocity.x;
  if (std::abs(speed) > maxSpeedAir) {
    speed = airSpeedPercent * maxSpeed * dir;
  } else if (speed * dir < 0) {
    // Turning in the air costs a step at 0 before speed builds the other way.
    speed = 0;
  } else {
    speed += airSpeedPercent * moveAc * dir;
  }
}

void HeroMovementControllor::stop(bool isForce) {
  if (isForce) {
    rig->velocity = {};
    return;
  }
  float& speed = rig->velocity.x;
  if (speed == 0) return;
  speed -= std::copysign(speedGroundDec, speed);
  if (data_->heroState() == HeroState::RUN) data_->SetHeroState(HeroState::STOP);
  // A remainder below one decrement becomes 0, so braking cannot swing back and forth around it.
  // With 0.5, a speed of 1.2 goes to 0.7 and then to 0.
  if (std::abs(speed) < speedGroundDec) speed = 0;
}

void HeroMovementControllor::LimitFallSpeed() {
  // maxFallSpeed is negative, so the larger value is the slower fall: -12 becomes -10.
  rig->velocity.y = std::max(rig->velocity.y, maxFallSpeed);
}

float HeroMovementControllor::monsterJumpAc() const {
  return jumpAc.empty() ? kStompForceFallback : kStompShare * jumpAc.front();
}

void HeroMovementControllor::rebound(Vec2 force) {
  const HeroState state = data_->heroState();
  if (state == HeroState::IDLE || state == HeroState::REBOUND || rig->velocity.y > 0) return;
  // Replaces the falling speed, so the bounce does not depend on the height of the fall.
  rig->velocity.y = kReboundSpeed;
  rig->AddForce(force);
  data_->SetHeroState(HeroState::REBOUND);
  data_->jumpType = JumpType::shortJump;
  // A bounce counts as a jump: from 0 it leaves one more in the air, from 1 or above none.
  ++jumpCount;
}

}  // namespace quib
