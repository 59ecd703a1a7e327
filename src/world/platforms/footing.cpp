/*
 * Keeps the hero in contact with a platform that drops away beneath it. On each step FirmFooting
 * checks that the hero is grounded and close above the deck without touching it, then uses
 * PutOnTop, a helper open to other platforms, to close the gap.
 */
#include "world/platforms/footing.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

// A little more than the hero's ground probe hangs below its feet.
constexpr float kHoverHeight = 0.08f;

}  // namespace

void PutOnTop(Object& rider, const Collider& platform) {
  rider.SetPosition({rider.Position().x, platform.Bounds().Max().y});
}

void FirmFooting::OnCreate() { deck_ = GetObject().Require<BoxCollider>(); }

void FirmFooting::OnStep() {
  const auto movement = HeroMovementControllor::This();
  // A rising hero is left alone, or the start of a jump would be pulled back down.
  if (!movement || !movement->IsActive() || movement->rig->velocity.y > 0) return;
  Object& hero = movement->GetObject();
  const Rect deck = deck_->Bounds();
  if (!Rect{deck.x, deck.Max().y, deck.width, kHoverHeight}.Contains(hero.Position())) return;
  const auto& feet = hero.Require<Collider>();
  if (deck_->IsOn() && movement->IsCheckGround() && !deck_->IsTouching(feet)) {
    PutOnTop(hero, *deck_);
  }
}

REGISTER_COMPONENT(FirmFooting);

}  // namespace quib
