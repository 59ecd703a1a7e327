/*
 * Drives a jump cycle through the monster's state. On the ground in `Idle` it counts down the rest
 * and jumps into `JumpBegin`; from `Jumping` it goes to `JumpFall` and, on touching ground, to
 * `JumpLanding`. The steps from `JumpBegin` to `Jumping` and from `JumpLanding` to `Idle` are not
 * taken by this module.
 */
#include "world/monsters/modules/jumping.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr float kGroundProbeDepth = 0.05f;
constexpr float kWallReach = 0.64f;

}  // namespace

void MonsterBuff_Parabola::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  rig_ = GetObject().Require<Body>();
  box2d_ = GetObject().Require<BoxCollider>();
  // The timer starts full, so the first jump comes as soon as the monster stands on ground.
  idleTime_ = infos->Parabola.jumpLandingWaitTime;
  StateController().SetMonsterState(State::Idle);
}

void MonsterBuff_Parabola::CustomUpdate() {
  MonsterStateController& states = StateController();
  // Read once: when `Rest` starts a jump, the checks below still see `Idle` and leave the new
  // state alone.
  const State state = states.monsterState();
  if (state == State::Idle && CheckGround()) Rest();
  if (state == State::Jumping) {
    if (rig_->velocity.y < 0) states.SetMonsterState(State::JumpFall);
    // A bump has stopped it dead.
    if (rig_->velocity.y == 0) rig_->velocity = kDown;
  }
  if ((state == State::Jumping || state == State::JumpFall) && CheckGround()) {
    states.SetMonsterState(State::JumpLanding);
  }
}

void MonsterBuff_Parabola::Rest() {
  rig_->velocity = {};
  idleTime_ += Time().delta;
  if (idleTime_ < infos->Parabola.jumpLandingWaitTime) return;
  idleTime_ = 0;
  BeginJump();
}

bool MonsterBuff_Parabola::CheckGround() const {
  const float width = box2d_->Size().x;
  // The ray runs just below the feet over the whole width: with width 1 at x 5, from 4.5 to 5.5.
  const Vec2 from = GetObject().Position() - Vec2{width / 2, kGroundProbeDepth};
  return static_cast<bool>(Raycast(from, kRight, width, GroundLayers()));
}

bool MonsterBuff_Parabola::WallAhead() const {
  const auto facing = static_cast<float>(FacingOf(GetObject()));
  const Vec2 from = GetObject().Position() + box2d_->Size() / 2 * Vec2{facing, 1};
  return static_cast<bool>(Raycast(from, kRight * facing, kWallReach, GroundLayers()));
}

void MonsterBuff_Parabola::BeginJump() {
  const MonsterBuffParema_Parabola& info = infos->Parabola;
  // Mirrored before the facing is read, so the force already points the new way.
  if (info.isTurnDirectionAfterJump || WallAhead()) Mirror(GetObject());
  const auto facing = static_cast<float>(FacingOf(GetObject()));
  rig_->AddForce({std::abs(info.force.x) * facing, info.force.y});
  StateController().SetMonsterState(State::JumpBegin);
}

// Contact stops the monster at once; in `Jumping`, the next update then sees zero speed and pushes
// it down.
void MonsterBuff_Parabola::OnCollisionEnter(const Collision& /*collision*/) { rig_->velocity = {}; }

}  // namespace quib
