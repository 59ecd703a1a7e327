/*
 * Carries a thrown projectile through being held, flying out on an arc, coming straight back and
 * being gone. Init stores the throw and books StartMove, which picks the side the hero is on; from
 * then on OnStep does the moving. The shooter is needed throughout: its death ends the flight at
 * the next step, and touching it on the way back ends its shooting state.
 */
#include "world/monsters/projectiles/boomerang.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "framework/messages/typed_messages.h"
#include "level/behaviours/object_became.h"
#include "level/behaviours/rotate_controller.h"
#include "world/monsters/modules/spawning.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

constexpr float kHoldSeconds = 1.67f;
constexpr float kReach = 6.4f;
constexpr float kTurnDistance = 0.5f;

}  // namespace

REGISTER_COMPONENT(BulletBoomerang);

void BulletBoomerang::Init(const MonsterBuffParema_Spawn& info, Object& hero,
                           MonsterBuff_Spawn& shooter) {
  info_ = info;
  hero_ = hero;
  shooter_ = shooter;
  GetObject().SetLayer(LayerType::BulletForHero);
  GetObject().Require<BoxCollider>().SetEnabled(false);
  Object& picture = GetObject().GetBelow<Renderer>()->GetObject();
  picture.GetOrAdd<ObjectBecame>().ActiveChange = {this, &BulletBoomerang::OnSeen};
  CallAfter(kHoldSeconds, {this, &BulletBoomerang::StartMove});
}

void BulletBoomerang::StartMove() {
  // The wait can outlast the boomerang itself, and without a shooter or a hero there is nothing to
  // aim from or at.
  if (!Alive()) return;
  if (!shooter_ || !hero_) {
    Die();
    return;
  }
  Object& object = GetObject();
  // As the shooter's sibling it is no longer carried along by the shooter's own moves.
  object.SetParent(shooter_->GetObject().Parent());
  object.SetAngle(0);
  object.Require<BoxCollider>().SetEnabled(true);
  object.GetBelow<RotateController>()->rotateType = RotateController::RotateType::Clockwise;

  // Only the hero's side counts, not his distance or height. Thrown from x 10 at a hero at x 7, it
  // heads for x 3.6.
  outwards_ = hero_->Position().x >= object.Position().x ? kRight : kLeft;
  targetPoint_ = object.Position() + outwards_ * kReach;
  // bulletTime divides the reach here: 3.2 passes on 6.4 / 3.2 = 2.
  flight_ = ArcFlight::To(outwards_ * kReach, kReach / info_.bulletTime, info_.gravity);
  stage_ = Stage::Out;
}

void BulletBoomerang::OnStep() {
  if (!IsActive()) return;
  Object& object = GetObject();
  if (stage_ == Stage::Out) {
    object.Move(flight_.Advance(Time().delta));
    if (Distance(object.Position(), targetPoint_) <= kTurnDistance) {
      stage_ = Stage::Back;
      object.SetLayer(LayerType::BulletForAll);
    }
  }
  // Tested afresh, so the step that turns it also starts the return. speedBack is a distance per
  // step, not per second.
  if (stage_ == Stage::Back) object.Move(-outwards_ * info_.speedBack);
  if (!shooter_ || shooter_->GetObject().Require<MonsterStateController>().IsDead()) Die();
}

void BulletBoomerang::OnSeen(bool visible) {
  // Leaving the view on the way out does not matter, since it still has to come back.
  if (!visible && stage_ == Stage::Back) Die();
}

void BulletBoomerang::OnTriggerEnter(Collider& other) {
  if (!IsActive()) return;
  Object& touched = other.GetObject();
  // The stage matters because the flight begins at the shooter, where a touch must not count as a
  // catch.
  if (stage_ == Stage::Back && shooter_ && &touched == &shooter_->GetObject()) {
    touched.Require<MonsterStateController>().SetMonsterState(MonsterState::ShootEnd);
    Die();
  } else if (touched.GetLayer() == LayerType::Hero) {
    MsgKillSomeOne::inst().Send(GetObject(), touched, DeathType::bullet, 1);
    Die();
  }
}

void BulletBoomerang::Die() {
  stage_ = Stage::Gone;
  GetObject().Destroy();
}

}  // namespace quib
