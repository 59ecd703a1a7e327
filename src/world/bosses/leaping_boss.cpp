/*
 * Runs a boss that jumps along computed arcs and lets physics finish each drop. Enter aims once
 * through TakeOff, then CustomUpdate calls LeapAttack every frame of a leap or fall state. The
 * first of those calls builds flight_, and later ones advance it and switch poses. In other living
 * states Land drops the arc and gives the body its own gravity back. Effects are timed from the
 * start of the state, not from touching the ground.
 */
#include "world/bosses/leaping_boss.h"

#include "engine/animation/object_tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr char kSlam[] = "slam";
constexpr char kDeath[] = "death";
constexpr char kDust[] = "dust";

// A leap lands a little above the ground, and drops the rest; a fall stops higher and crashes.
constexpr float kLeapGravity = -15;
constexpr float kLeapRise = 0.2197f;
constexpr float kLeapLanding = 0.367f;  // seconds left of the node after it
constexpr float kLeapDustAfter = 1;
// For the same flight time a stronger pull needs a higher arc: a level jump of one second peaks
// about 1.9 units up at -15, and 5.25 at -42.
constexpr float kFallGravity = -42;
constexpr float kFallRise = 1.2f;
constexpr float kFallLanding = 0.6f;
constexpr float kFallSlamAfter = 1.5f;

constexpr float kSightDown = 100;
constexpr float kGroundGap = 0.1f;
constexpr float kSettleReach = 10;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(MonsterBuff_Boss2);

void MonsterBuff_Boss2::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuff_Boss::Init(obj, isInit);
  // Kept before any flight sets the scale to 0, because Land and the end of each arc restore this
  // value.
  if (rig) gravityScale_ = rig->gravityScale;
  // Its "die" is a loop of its last breaths.
  StateController().loopsBossDeath = true;
}

void MonsterBuff_Boss2::CustomUpdate() {
  if (IsDead()) return;
  if (bossState() == BossState::idle) UpdateDirectionAndSpeed();
  UpateBossStateTimer();
  // The state is read after the timer call, so a change made there is acted on in this same frame.
  if (bossState() == BossState::fallenAttack) {
    gravity = kFallGravity;
    // A node of 2 seconds gives an arc of 1.4 and leaves 0.6 for the crash and its pose.
    LeapAttack(CurrentNode().duration - kFallLanding);
  } else if (bossState() == BossState::leapAttack) {
    gravity = kLeapGravity;
    LeapAttack(CurrentNode().duration - kLeapLanding);
  } else {
    Land();
  }
  DropBullets(GetObject().Position());
}

void MonsterBuff_Boss2::UpdateDirectionAndSpeed() { TurnToHero(); }

void MonsterBuff_Boss2::Enter(BossState state) {
  switch (state) {
    case BossState::appear: PlayEffect(kSlam); break;
    case BossState::leapAttack:
      TakeOff(kLeapRise, State::LeapAttack1);
      CallAfter(kLeapDustAfter, {this, &MonsterBuff_Boss2::leapAttack});
      break;
    case BossState::fallenAttack:
      TakeOff(kFallRise, State::FallenAttack1);
      CallAfter(kFallSlamAfter, {this, &MonsterBuff_Boss2::fallenAttack});
      break;
    default: break;
  }
}

void MonsterBuff_Boss2::TakeOff(float rise, MonsterState pose) {
  // Drops any earlier arc; otherwise LeapAttack would go on with the old one and ignore the new
  // target.
  Land();
  // Over no ground at all it lands level with where it stands.
  const Vec2 below = hero->Position();
  const RayHit ground = Raycast(below, kDown, kSightDown, GroundLayers());
  target = (ground ? ground.point : Vec2{below.x, GetObject().Position().y}) + kUp * rise;
  StateController().SetMonsterState(pose);
}

void MonsterBuff_Boss2::LeapAttack(float leapTime) {
  Object& boss = GetObject();
  // Target, time and gravity count only here, so a hero who moves after the take-off is not
  // followed.
  if (!flight_) {
    flight_ = ArcFlight::To(target - boss.Position(), leapTime, gravity);
    if (rig) rig->gravityScale = 0;
  }
  if (flight_->dTime <= leapTime) {
    // The arc moves the boss by itself; leftover body velocity would be added to it.
    if (rig) rig->velocity = {};
    boss.Move(flight_->Advance(Time().delta));
  } else if (rig && rig->gravityScale == 0) {
    // The rest of the way down is the physics'.
    rig->gravityScale = gravityScale_;
  }

  const float rising = flight_->dTime <= leapTime ? flight_->Velocity().y : rig->velocity.y;
  MonsterStateController& monster = StateController();
  switch (monster.monsterState()) {
    case State::LeapAttack1:
      // Waits until the rise is over, since the ground is still within reach just after the
      // take-off.
      if (rising <= 0 && CheckGround()) monster.SetMonsterState(State::LeapAttack2);
      break;
    case State::FallenAttack1:
      if (rising < 0) monster.SetMonsterState(State::FallenAttack2);
      break;
    case State::FallenAttack2:
      if (CheckGround()) monster.SetMonsterState(State::FallenAttack3);
      break;
    default: break;
  }
}

void MonsterBuff_Boss2::Land() {
  flight_.reset();
  if (rig) rig->gravityScale = gravityScale_;
}

bool MonsterBuff_Boss2::CheckGround() const {
  // Casts along the underside, taking the position as the middle of the feet: at (5, 3) with a
  // width of 2, from (4, 2.9) to (6, 2.9).
  const float width = box2d->Size().x;
  const Vec2 from = GetObject().Position() + Vec2{-width / 2, -kGroundGap};
  return static_cast<bool>(Raycast(from, kRight, width, GroundLayers()));
}

void MonsterBuff_Boss2::leapAttack() const {
  // The delayed call can come after the boss has died.
  if (!IsDead()) PlayEffect(kDust);
}

void MonsterBuff_Boss2::fallenAttack() const {
  if (!IsDead()) PlayEffect(kSlam);
}

void MonsterBuff_Boss2::OnBossDead() {
  SetDirection(1);
  PlayEffect(kDeath);
  const RayHit ground = Raycast(GetObject().Position(), kDown, kSettleReach, GroundLayers());
  // With no ground within 10 units the body stays where it died.
  if (ground) TweenPosition(GetObject(), ground.point, kSettleSeconds);
}

}  // namespace quib
