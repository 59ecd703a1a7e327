/*
 * Keeps the check point inactive until its way out has played. A hero's touch after that starts
 * the hit animation with two callbacks, one to save the position and one to destroy the object.
 */
#include "world/items/check_point_item.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"

namespace quib {

void ItemCheckPoint::Init() {
  ItemBase::Init();
  SetIsActived(false);
}

void ItemCheckPoint::MoveOut(float) {
  PlayAnim(ANIM_TRIGGER_OUT, {this, [this] { SetIsActived(true); }});
}

void ItemCheckPoint::HandleTriggerEnter(Collider& other) {
  const Ref<Hero> hero = other.GetObject().Get<Hero>();
  if (!hero || !IsActived()) return;
  const auto record = [this, hero] {
    SetIsActived(false);
    // The position saved is the hero's when this callback runs, not the item's.
    GameController::GetSingleton().SaveCheckPoint(hero->GetObject().Position());
  };
  PlayAnim(ANIM_TRIGGER_HIT, {this, [this] { GetObject().Destroy(); }}, {this, record});
}

REGISTER_COMPONENT(ItemCheckPoint);

}  // namespace quib
