// The movement's life, its switches, and the order of a physics step.
#include "level/hero/hero_movement.h"

#include "data/config/sounds.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"

namespace quib {
namespace {

using Movement = HeroMovementControllor;

// Nearly none on the ground, so that a standing hero does not slide down a slope.
constexpr float kGroundGravity = 0.1f;
// Forty times weaker than in the air, so a hero in ONWALL sinks slowly.
constexpr float kWallGravity = 0.1f;
constexpr float kAirGravity = 4;
// How far below the foot point a one-way ledge starts to bear.
constexpr float kLedgeReach = 0.1f;
// A landing sounds after at least this long in the air, so that a bump on the ground is silent.
constexpr float kLandingAirSeconds = 0.15f;
// Footsteps while running at least this fast, units a second, this often.
constexpr float kFootstepSpeed = 1;
constexpr float kFootstepSeconds = 0.3f;

void LetHeroTouch(LayerType layer, bool touch) {
  Singleton<Physics>().SetLayersCollide(GameDefine::LAYER_HERO, layer, touch);
}

}  // namespace

void Movement::Describe(Fields<Movement>& fields) {
  fields.Add("moveAc", &Movement::moveAc)
      .Add("speedGroundDec", &Movement::speedGroundDec)
      .Add("maxSpeedWalk", &Movement::maxSpeedWalk)
      .Add("maxSpeedRun", &Movement::maxSpeedRun)
      .Add("maxSpeedAir", &Movement::maxSpeedAir)
      .Add("airSpeedPercent", &Movement::airSpeedPercent)
      .Add("maxFallSpeed", &Movement::maxFallSpeed)
      .Add("jumpAc", &Movement::jumpAc)
      .Add("hasLongJump", &Movement::hasLongJump)
      .Add("speedJumpHigh", &Movement::speedJumpHigh)
      .Add("mintimePressUpBtn", &Movement::mintimePressUpBtn)
      .Add("maxtimePressUpBtn", &Movement::maxtimePressUpBtn)
      .Add("groundLayerMask", &Movement::groundLayerMask)
      .Add("groundCheck", &Movement::groundCheck)
      .Add("ceilingCheck", &Movement::ceilingCheck);
}

// jump() indexes jumpAc with 0 or 1, and the ground probes read groundCheck unconditionally.
// ceilingCheck may stay unset, because checkIsHitTop has a fallback height.
void Movement::CheckContent() const {
  if (jumpAc.size() < 2) throw std::invalid_argument("jumpAc needs a force for each of two jumps");
  if (!groundCheck) throw std::invalid_argument("groundCheck is not set");
}

void Movement::OnCreate() {
  BecomeThis();
  rig = GetObject().Require<Body>();
  data_ = GetObject().Require<HeroData>();
  InstanceOf<Hero>() = GetObject().Get<Hero>();
  // The probes read rig and data_, so both must be set by now. Ground comes before ceiling, which
  // looks at isGround_.
  checkIsGround();
  checkIsHitTop();
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &Movement::OnLevelInited});
  Message::AddListener(MsgType::GAME_PAD_STATUS, {this, &Movement::OnPadStatus});
}

void Movement::OnDestroy() { Message::RemoveListenersOf(this); }

void Movement::OnLevelInited() {
  isInited_ = true;
  SetIsActive(true);
}

void Movement::OnPadStatus(std::optional<MsgSubType> status) {
  if (!status || data_->heroState() == HeroState::Win) return;
  // Any status but ACTIVE counts as being carried: the body and collider go off, the keys are let
  // go and the speed is cleared.
  isCarried_ = status != MsgSubType::ACTIVE;
  rig->SetSimulated(!isCarried_);
  GetObject().Require<Collider>().SetEnabled(!isCarried_);
  if (!isCarried_) {
    // The hero hangs without gravity until the next ground check picks the scale for its footing.
    rig->gravityScale = 0;
    return;
  }
  data_->SetHeroState(HeroState::IDLE);
  data_->heroPosState = HeroPositionState::TRANSFER;
  isLeft = isRight = false;
  stop(true);
}

void Movement::SetMoveAcDirection(int direction) {
  // Turns on a change of sign alone: facing 1, a request for 1 or 0 does nothing and -1 mirrors
  // the hero. Pass 1 or -1, as the value is later used as a factor.
  if (direction * moveAcDirection_ >= 0) return;
  Message::Send(MsgType::SWITCH_DIR, direction);
  moveAcDirection_ = direction;
  GetObject().SetLocalScale({direction == 1 ? 1.0f : -1.0f, 1});
}

void Movement::SetIsGround(bool ground) {
  isGround_ = ground;
  if (ground) {
    // Renewed at each check that finds ground, so it marks the last contact, from which jump() and
    // the landing sound measure time in the air.
    lastOnGroundTime_ = Time().SinceSceneLoad();
    rig->gravityScale = kGroundGravity;
  } else if (data_->IsOnRattan()) {
    rig->gravityScale = 0;
  } else {
    rig->gravityScale = data_->heroState() == HeroState::ONWALL ? kWallGravity : kAirGravity;
  }
}

void Movement::SetIsHitTop(bool hitTop) {
  isHitTop_ = hitTop;
  if (!hitTop) return;
  SetIsUp(false);
  // Moving from 999 to 1000 keeps jumpHigh() from taking the rise up again. An ordinary first jump
  // stays at 1 and can still be followed by a second.
  if (jumpCount == kLongJumping) jumpCount = kLongJumpEnded;
  data_->jumpType = JumpType::none;
}

void Movement::SetIsUp(bool up) {
  isUp_ = up;
  releaseAfterStep_ = false;
  // With the key up, the held time comes out far too long: at 10 seconds it is 10 + 999 = 1009,
  // beyond any maxtimePressUpBtn below 999, so jumpHigh() refuses.
  timePressUpBtn_ = up ? Time().SinceSceneLoad() : kKeyIsUp;
}

void Movement::SetIsActive(bool active) {
  isActive_ = active;
  rig->SetSimulated(active);
}

void Movement::SetEnableMove(bool enable) {
  enableMove_ = enable;
  if (!enable) stop(true);
}

void Movement::ReleaseUp() {
  if (isUp_) {
    releaseAfterStep_ = true;
  } else {
    SetIsUp(false);
  }
}

void Movement::OnStep() {
  StepMoves();
  // Runs after the moves, so the step has had its chance to take the press. If StepMoves returned
  // early, the press is dropped here along with the release.
  if (releaseAfterStep_) SetIsUp(false);
}

void Movement::StepMoves() {
  if (!isInited_) return;
  // Comes before the state test, so the ledge layers stay up to date for a dead or inactive hero
  // too.
  SwitchOneWayGround();
  if (!isActive_ || data_->heroState() == HeroState::DIE || data_->heroState() == HeroState::Win) {
    return;
  }

  // Both values are saved first because checkIsGround overwrites them, and a landing shows only in
  // the difference.
  const bool wasGround = isGround_;
  const float lastOnGround = lastOnGroundTime_;
  checkIsGround();
  CheckGroundAngle();
  LetHeroTouch(GameDefine::LAYER_HERO_WALL, !isGround_);
  ChooseStateByFooting(wasGround);
  SoundFootsteps(wasGround, lastOnGround);

  // The exchange gives one jump per press. The grip must go first, since jump() sets JUMP and
  // LeaveGrip could no longer tell what was held.
  if (std::exchange(isUp_, false)) {
    LeaveGrip();
    jump();
  }
  if (hasLongJump && data_->jumpType != JumpType::none) jumpHigh();
  // In RATTAN, or with both directions held, the step neither steers nor brakes.
  if (data_->heroState() == HeroState::RATTAN || (isLeft && isRight)) return;
  Steer();
  LimitFallSpeed();
}

void Movement::SoundFootsteps(bool wasGround, float lastOnGround) {
  const float now = Time().SinceSceneLoad();
  if (isGround_ && !wasGround && now - lastOnGround >= kLandingAirSeconds) {
    PlaySound(SOUNDID::SOUND_JUMP_LAND);
    // Counts as a footstep, so the first step of a run sounds at least 0.3 seconds after the
    // landing.
    lastFootstepTime_ = now;
  } else if (isGround_ && std::abs(rig->velocity.x) >= kFootstepSpeed &&
             now - lastFootstepTime_ >= kFootstepSeconds) {
    PlaySound(SOUNDID::SOUND_HERO_WALK);
    lastFootstepTime_ = now;
  }
}

void Movement::SwitchOneWayGround() const {
  // This layer bears the hero only while it is not falling and has no sideways speed at all, which
  // is why stop() must reach exactly 0.
  LetHeroTouch(GameDefine::LAYER_GROUND_IGNORE_TOP, rig->velocity.y >= 0 && rig->velocity.x == 0);
  const Vec2 foot = groundCheck->Position();
  const RayHit ledge = Linecast(foot, foot + kDown * kLedgeReach,
                                LayerMask::Of(GameDefine::LAYER_GROUND_IGNORE_BOTTOM));
  // Without a ledge just below the foot the layer is passable, so the hero can rise through it
  // from beneath.
  LetHeroTouch(GameDefine::LAYER_GROUND_IGNORE_BOTTOM, static_cast<bool>(ledge));
}

void Movement::ChooseStateByFooting(bool wasGround) {
  const HeroState state = data_->heroState();
  if (!isGround_) {
    const bool holdsOn =
        state == HeroState::RATTAN || state == HeroState::ROPE || state == HeroState::ONWALL;
    if (!holdsOn) data_->SetHeroState(HeroState::JUMP);
  } else if (isLeft || isRight) {
    // RUN is kept, because move() chose it in an earlier step and MOVE would undo that before
    // Steer runs.
    if (state != HeroState::RUN) data_->SetHeroState(HeroState::MOVE);
  } else if (!wasGround) {
    data_->SetHeroState(HeroState::LAND);
    // Landing without a direction key clears the speed, so the hero does not slide on from the
    // jump.
    stop(true);
  } else if (state != HeroState::LANDING) {
    data_->SetHeroState(HeroState::IDLE);
  }
}

void Movement::LeaveGrip() const {
  if (data_->heroState() == HeroState::RATTAN) Hero::This()->GetOffRattan();
  if (data_->heroState() == HeroState::ROPE) Hero::This()->GetOffRope();
}

void Movement::Steer() {
  if (isLeft) {
    leftMove();
  } else if (isRight) {
    rightMove();
  } else {
    // Keeps the start at the present while no direction is held, so move() measures how long the
    // key has been down.
    timeSinceheroMoveStart_ = Time().SinceSceneLoad();
    stop(false);
  }
}

REGISTER_COMPONENT(HeroMovementControllor);

}  // namespace quib
