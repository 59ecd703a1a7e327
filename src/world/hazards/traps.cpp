/*
 * Deals damage from hazards that stay in place, and runs the fire pillar's cycle. The triggers
 * choose their victims by layer or component and report them through SendHazardKill. The pillar
 * alternates between countdowns in CustomUpdate and scale tweens whose completion starts the next
 * countdown.
 */
#include "world/hazards/traps.h"

#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/typed_messages.h"
#include "level/behaviours/rotate_controller.h"
#include "level/objects/role_actor.h"

namespace quib {
namespace {

bool IsHeroOrMonster(const Object& object) {
  return LayerMask::Of(LayerType::Hero, LayerType::Monster).Has(object.GetLayer());
}

}  // namespace

void SendHazardKill(Object& attacker, Object& defender, DeathType deathType) {
  MsgKillSomeOne::inst().Send(attacker, defender, deathType, 1);
}

void TriggerKill::HandleTriggerEnter(Collider& other) {
  if (!IsHeroOrMonster(other.GetObject())) return;
  SendHazardKill(GetObject(), other.GetObject(), DeathType::trap);
}

void TriggerKill::HandleTriggerStay(Collider& other) {
  if (other.GetObject().GetLayer() != LayerType::Hero) return;
  SendHazardKill(GetObject(), other.GetObject(), DeathType::trap);
}

void TrapFirePillar::Describe(Fields<TrapFirePillar>& fields) {
  fields.Inherit<CustomObject>()
      .Add("interval", &TrapFirePillar::interval)
      .Add("waitDuration", &TrapFirePillar::waitDuration);
}

void TrapFirePillar::Init() {
  // The full scale has to be saved before OnHidden sets the scale to zero. The pillar therefore
  // starts hidden and waits one interval before its first jet.
  targetScle_ = GetObject().LocalScale();
  OnHidden();
}

void TrapFirePillar::CustomUpdate() {
  // At most one of the two countdowns runs, and neither does during a tween. With the default
  // fields a cycle takes 7 + 1.5 + 2 + 0.5 = 11 seconds, plus what is lost to whole frames.
  if (isTimeShow_) {
    showTime_ -= Time().delta;
    isTimeShow_ = showTime_ > 0;
    if (!isTimeShow_) Show();
  }
  if (isTimeWait_) {
    waitTime_ -= Time().delta;
    isTimeWait_ = waitTime_ > 0;
    if (!isTimeWait_) Hide();
  }
}

void TrapFirePillar::Show() {
  // The height is restored at once and the width starts from zero, so the jet grows along x alone.
  GetObject().SetLocalScale({0, targetScle_.y});
  TweenScale(GetObject(), targetScle_, showDuration).OnComplete({this, &TrapFirePillar::OnShown});
}

void TrapFirePillar::Hide() {
  TweenScale(GetObject(), {0, targetScle_.y}, hideDuration)
      .OnComplete({this, &TrapFirePillar::OnHidden});
}

void TrapFirePillar::OnShown() {
  isTimeWait_ = true;
  waitTime_ = waitDuration;
}

void TrapFirePillar::OnHidden() {
  isTimeShow_ = true;
  showTime_ = interval;
  // Hide has left the height at its full value; here it goes to zero as well.
  GetObject().SetLocalScale({});
}

void TurningTrap::Init(TmxObject& /*mapObject*/, const MapProperties& props) {
  // An object that already has a controller keeps it, so the map properties do not end up on a
  // second one.
  triggerRotate = GetObject().GetOrAdd<RotateController>();
  triggerRotate->DisposeConfig(props);
}

void TurningTrap::HandleTriggerEnter(Collider& other) {
  // The subclass decides through Hurts who is a victim; the report is the same for both.
  if (Hurts(other.GetObject())) SendHazardKill(GetObject(), other.GetObject(), DeathType::trap);
}

bool TriggerMace::Hurts(const Object& victim) const { return IsHeroOrMonster(victim); }

bool TriggerFirePillar::Hurts(const Object& victim) const {
  // Goes by the component and not by the layer, so an actor on another layer is hurt too.
  return static_cast<bool>(victim.Get<RoleActor>());
}

REGISTER_COMPONENT(TriggerKill);
REGISTER_COMPONENT(TrapSunkens);
REGISTER_COMPONENT(TrapFirePillar);
REGISTER_COMPONENT(TriggerMace);
REGISTER_COMPONENT(TriggerFirePillar);
REGISTER_COMPONENT(TrapFireMace);

}  // namespace quib
