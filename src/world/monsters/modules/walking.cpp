/*
 * Moves a monster by writing its body's velocity, turns it at walls and patrol limits, and sends
 * it at a hero in sight. An update ends a stun that has run its time, reacts to what is ahead,
 * sets the velocity and last picks the speed, which therefore takes effect in the next update. The
 * step from Rush to Rushing is not made here: the state controller makes it when the notice
 * animation ends. direction_ has to agree with the sign of the object's x scale, so turns go
 * through SetDirection.
 */
#include "world/monsters/modules/walking.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

// The probes stand upright, a box's width and this gap ahead of the monster's middle.
constexpr float kWallProbeGap = 0.1f;
constexpr float kWallProbeLength = 0.25f;
constexpr float kBrickProbeGap = 0.12f;
constexpr float kBrickProbeLength = 1.28f;
// The line of sight starts just outside the box, at the feet, and rises.
constexpr float kEyeWidths = 0.51f;
constexpr float kSightRise = 0.32f;

}  // namespace

void MonsterBuff_Move::OnCreate() {
  rig_ = GetObject().GetOrAdd<Body>();
  box_ = GetObject().GetBelow<BoxCollider>();
  direction_ = FacingOf(GetObject());
}

void MonsterBuff_Move::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  info_ = infos->Move;
  startX_ = GetObject().Position().x;
  speed = info_.speedMove;
  if (info_.isLookAtHero) {
    // The comparison is strict, so a hero at exactly the same x sends the monster to the left.
    speed = HeroObject().Position().x > startX_ ? std::abs(speed) : -std::abs(speed);
  }
  rig_->gravityScale = info_.gravityScale;
  if (info_.gravityScale == 0) rig_->type = BodyType::Kinematic;
  SetDirection(speed >= 0 ? 1 : -1);
  if (StateController().monsterState() != State::Boom)
    StateController().SetMonsterState(State::Move);
}

void MonsterBuff_Move::SetDirection(int direction) {
  if (direction == direction_) return;
  direction_ = direction;
  Mirror(GetObject());
}

void MonsterBuff_Move::TurnDirection() {
  SetDirection(-direction_);
  CheckRigVelocity();
}

void MonsterBuff_Move::CustomUpdate() {
  checkStun();
  CheckTurnDirection();
  CheckRigVelocity();
  CheckRush();
}

void MonsterBuff_Move::checkStun() {
  if (StateController().monsterState() != State::Stun) return;
  if (Time().SinceSceneLoad() - stunnedAt_ < info_.stunTime) return;
  StateController().SetMonsterState(State::Move);
  speed = info_.speedMove;
}

void MonsterBuff_Move::CheckTurnDirection() {
  if (WallAhead()) {
    switch (StateController().monsterState()) {
      case State::Boom: StateController().SetMonsterState(State::Die); break;
      case State::Rush:
      case State::Rushing: Stun(); break;
      case State::Move:
      case State::Angry: TurnDirection(); break;
      default: break;
    }
  }
  if (PastPatrolLimit()) TurnDirection();
}

bool MonsterBuff_Move::WallAhead() const {
  // With a box 0.6 wide the probe stands 0.7 ahead of the monster's position, to which origin is
  // added.
  const Vec2 from = GetObject().Position() + origin + Ahead() * (box_->Size().x + kWallProbeGap);
  return static_cast<bool>(Raycast(from, kUp, kWallProbeLength, GroundLayers()));
}

bool MonsterBuff_Move::PastPatrolLimit() const {
  if (info_.leftRange == 0 && info_.rightRange == 0) return false;
  const float x = GetObject().Position().x;
  // Tests the side it is heading for, so a monster still beyond a limit after its turn does not
  // turn back again. From a start of 10 with a leftRange of 2 and a rightRange of 3, it turns at
  // 13 and at 8.
  return direction_ > 0 ? x >= startX_ + info_.rightRange : x <= startX_ - info_.leftRange;
}

void MonsterBuff_Move::CheckRigVelocity() {
  switch (StateController().monsterState()) {
    case State::Stun:
    case State::Die:
    case State::Aim:
    case State::Shoot: rig_->velocity = {}; break;
    // Leaves y alone, so that a fall goes on; the states above stop both axes.
    default: rig_->velocity.x = std::abs(speed) * Ahead().x; break;
  }
}

void MonsterBuff_Move::CheckRush() {
  if (!info_.canRush) return;
  switch (StateController().monsterState()) {
    case State::Stun:
    // It stands still while the notice animation plays, and the return skips the look for the
    // hero.
    case State::Rush: speed = 0; return;
    case State::Rushing: speed = info_.speedRush; return;
    case State::Move: speed = info_.speedMove; break;
    default: break;
  }
  if (SeesHero()) StateController().SetMonsterState(State::Rush);
}

bool MonsterBuff_Move::SeesHero() const {
  const Vec2 eye = GetObject().Position() + Ahead() * (kEyeWidths * box_->Size().x);
  // The gaze rises 0.32 for 1 ahead, so 2 units on it is 0.64 higher. The mask holds the hero's
  // layer alone, so ground does not block the sight.
  const Vec2 gaze = (Ahead() + kUp * kSightRise).Normalized();
  return static_cast<bool>(Raycast(eye, gaze, info_.distance, LayerMask::Of(LayerType::Hero)));
}

void MonsterBuff_Move::Stun() {
  speed = 0;
  stunnedAt_ = Time().SinceSceneLoad();
  StateController().SetMonsterState(State::Stun);

  const Vec2 from = GetObject().Position() + Ahead() * (box_->Size().x + kBrickProbeGap);
  // This cast has no layer mask; the hits are sorted by IBrick instead.
  for (const RayHit& hit : RaycastAll(from, kUp, kBrickProbeLength)) {
    if (hit && hit.GetObject().Get<IBrick>()) {
      MsgKillSomeOne::inst().Send(GetObject(), hit.GetObject(), DeathType::monster, 1);
    }
  }
}

}  // namespace quib
