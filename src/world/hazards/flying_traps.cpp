/*
 * Moves fire balls and ice cones, reports their hits and settles how they end. FlyingTrap supplies
 * the flight, the test for ground and the hit effect; the two traps differ in what starts them and
 * in what Explode leaves behind. A fire ball flies at once and is destroyed by ground or by its
 * timer, while a cone shakes, falls and turns into ground. FireBallLauncher copies balls to a
 * beat, and IceConeZone switches a cone on when the hero is in its zone.
 */
#include "world/hazards/flying_traps.h"

#include "engine/animation/object_tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/core/time_manager.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/typed_messages.h"
#include "framework/particles/particle_system_tool.h"
#include "framework/util/component_helper.h"
#include "level/hero/hero_movement.h"
#include "level/objects/role_actor.h"
#include "world/hazards/traps.h"

namespace quib {
namespace {

// For the cone before it falls, and the camera when it lands.
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.5f;

// A launcher farther than this from the hero, in world units, skips its turn.
constexpr float kLaunchDistance = 18;

}  // namespace

void FlyingTrap::Describe(Fields<FlyingTrap>& fields) {
  fields.Add("isActive", &FlyingTrap::isActive)
      .Add("MoveSpeed", &FlyingTrap::MoveSpeed)
      .Add("hitEffect", &FlyingTrap::hitEffect)
      .Add("model", &FlyingTrap::model);
}

// Drops the timers registered under this object, such as a fire ball's burn-out, which would
// otherwise call into a destroyed component.
void FlyingTrap::OnDestroy() { TimeManager::Remove(&GetObject()); }

bool FlyingTrap::IsStoppedBy(const Object& other) {
  // The map's bottom is tested apart from the hero's ground mask, so a trap stops there whether or
  // not the mask holds that layer.
  return other.GetLayer() == LayerType::MapBottom ||
         HeroMovementControllor::This()->groundLayerMask.Has(other.GetLayer());
}

void FlyingTrap::Fly() const {
  GetObject().Move(kUp.Rotated(GetObject().Angle()) * (MoveSpeed * Time().delta));
}

void FlyingTrap::SendOwnKill() const {
  SendHazardKill(GetObject(), GetObject(), DeathType::bullet);
}

float FlyingTrap::PlaceHitEffect() const {
  if (!hitEffect) return 0;
  // Placed under the trap's parent and not under the trap, so that destroying the trap does not
  // take the effect with it.
  Object& effect = InstantiateAt(*hitEffect, GetObject().Position(), GetObject().Parent());
  effect.SetAngle(0);
  const float seconds = ParticleSystemTool::GetParticleSystemTime(effect);
  effect.DestroyAfter(seconds);
  return seconds;
}

void TrapFireCannonBall::Describe(Fields<TrapFireCannonBall>& fields) {
  fields.Inherit<FlyingTrap>().Add("KillSelfTime", &TrapFireCannonBall::KillSelfTime);
}

void TrapFireCannonBall::OnCreate() {
  // KillSelfTime is read here once; a change made later does not reach the timer.
  TimeManager::Add(KillSelfTime, {this, &TrapFireCannonBall::BurnOut}, false, &GetObject());
}

void TrapFireCannonBall::OnFrame() {
  if (isActive) Fly();
}

void TrapFireCannonBall::BurnOut() {
  SendOwnKill();
  // The timer can still fire while an exploded ball waits for its effect to end, and a second
  // explosion would place a second effect.
  if (isActive) Explode();
}

void TrapFireCannonBall::OnTriggerEnter(Collider& other) {
  // What is left after the explosion cannot be seen, so it must not hurt.
  if (!isActive) return;
  Object& met = other.GetObject();
  if (met.GetLayer() != LayerType::Hero) {
    SendOwnKill();
  } else if (met.Get<RoleActor>()) {
    SendHazardKill(GetObject(), met, DeathType::monster);
  }
  // Hurting the hero does not by itself end the flight.
  if (IsStoppedBy(met)) Explode();
}

void TrapFireCannonBall::Explode() {
  // Cleared first: it stops the flight and mutes the trigger while the object lives on for the
  // length of the effect. The model goes at once, so the ball vanishes when it bursts.
  isActive = false;
  GetObject().Require<Body>().type = BodyType::Kinematic;
  if (hitEffect) {
    GetObject().DestroyAfter(PlaceHitEffect());
  } else {
    GetObject().Destroy();
  }
  if (model) model->Destroy();
}

void TrapIceConeBigCannonBall::OnFirstFrame() {
  // Until the shake completes the state stays Start, in which OnFrame does not move the cone.
  const auto letGo = [this] { state_ = State::Fall; };
  TweenShake(GetObject(), kShakeSeconds, kShakeStrength).OnComplete({this, letGo});
}

void TrapIceConeBigCannonBall::OnFrame() {
  if (state_ == State::Fall) Fly();
}

void TrapIceConeBigCannonBall::OnTriggerEnter(Collider& other) {
  // A landed cone is ground and no longer hurts. One that is still shaking does.
  if (state_ == State::OnGround) return;
  Object& met = other.GetObject();
  if (met.GetLayer() == LayerType::Hero) {
    SendHazardKill(GetObject(), met, DeathType::monster);
  } else {
    SendOwnKill();
  }
  // The shaking knocks it against its own ceiling, which is no landing.
  if (state_ == State::Fall && IsStoppedBy(met)) Explode();
}

void TrapIceConeBigCannonBall::Explode() {
  isActive = false;
  state_ = State::OnGround;
  GetObject().Require<Body>().type = BodyType::Static;
  // A solid collider on a static body, together with the ground layer, lets others stand on the
  // cone. Unlike the fire ball it is not destroyed.
  GetObject().Require<Collider>().SetTrigger(false);
  ComponentHelper::SetTransformsLayer(GetObject(), LayerType::GroundNormal);
  PlaceHitEffect();
  MsgCameraAction::inst().SendShake(kShakeSeconds, kShakeStrength);
}

void FireBallLauncher::Describe(Fields<FireBallLauncher>& fields) {
  fields.Inherit<CustomObject>()
      .Add("ball", &FireBallLauncher::ball_)
      .Add("interval", &FireBallLauncher::interval_)
      .Add("delay", &FireBallLauncher::delay_)
      .Add("range", &FireBallLauncher::range_);
}

void FireBallLauncher::CustomUpdate() {
  secondsLeft_ -= Time().delta;
  if (secondsLeft_ > 0) return;
  // Adding the interval keeps the beat exact: at -0.02 seconds left an interval of 3 gives 2.98.
  // It comes before the distance test, so a skipped turn still uses up its beat.
  secondsLeft_ += interval_;
  const Vec2 hero = HeroMovementControllor::This()->GetObject().Position();
  if ((hero - GetObject().Position()).Length() > kLaunchDistance) return;

  Object& ball = Instantiate(ball_->GetObject(), &GetObject());
  // A range of 4 at speed 5 gives a life of 0.8 seconds. It has to be set before the ball is
  // switched on, because the ball's timer takes the value it finds when it is created.
  ball.Require<TrapFireCannonBall>().KillSelfTime = range_ / ball_->MoveSpeed;
  ball.SetActive(true);
}

void IceConeZone::Describe(Fields<IceConeZone>& fields) {
  fields.Inherit<CustomObject>()
      .Add("picture", &IceConeZone::picture_)
      .Add("cone", &IceConeZone::cone_);
}

void IceConeZone::HandleTriggerStay(Collider& other) {
  if (other.GetObject().GetLayer() != LayerType::Hero) return;
  picture_->SetActive(false);
  cone_->SetActive(true);
  // The zone switches itself off last, so the swap happens once.
  GetObject().SetActive(false);
}

REGISTER_COMPONENT(TrapFireCannonBall);
REGISTER_COMPONENT(TrapIceConeBigCannonBall);
REGISTER_COMPONENT(FireBallLauncher);
REGISTER_COMPONENT(IceConeZone);

}  // namespace quib
