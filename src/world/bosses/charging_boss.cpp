#include "world/bosses/charging_boss.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace quib {
namespace {

// The wall test rises from just above the floor.
constexpr float kProbeLift = 0.05f;

}  // namespace

void ChargingBoss::CustomUpdate() {
  if (IsDead()) return;
  UpdateDirectionAndSpeed();
  UpateBossStateTimer();
  DropBullets(GetObject().Position());
}

void ChargingBoss::UpdateDirectionAndSpeed() {
  if (bossState() == BulletState()) {
    CheckBorder();
  } else {
    TurnToHero();
  }
  rig->velocity = {-(speed * static_cast<float>(direction())), rig->velocity.y};
}

void ChargingBoss::CheckBorder() {
  const Vec2 from =
      GetObject().Position() + Vec2{ProbeX() * static_cast<float>(direction()), kProbeLift};
  if (Raycast(from, kUp, box2d->Size().y, GroundLayers())) AdvanceGraph();
}

void ChargingBoss::SpeedUp() {
  if (!IsDead() && bossState() == BulletState()) speed = ChargeSpeed();
}

}  // namespace quib
