/*
 * Carries what pickups share: an active flag that the collider mirrors, and triggered animations
 * with callbacks.
 */
#include "level/items/item_base.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "level/animation/animate_event.h"

namespace quib {

void ItemBase::Describe(Fields<ItemBase>& fields) {
  fields.Inherit<CustomPhysics2DObject>()
      .Add("itemType", &ItemBase::itemType)
      .Add("starIndex", &ItemBase::starIndex);
}

void ItemBase::Init() {
  // Reset looked on this object alone, so a collider on a child is first found here.
  if (!collider2d) collider2d = GetObject().GetBelow<Collider>();
  animator = GetObject().Get<Animator>();
  animEvent = GetObject().Get<AnimateEvent>();
}

void ItemBase::SetIsActived(bool actived) {
  isActived_ = actived;
  if (collider2d) collider2d->SetEnabled(actived);
}

void ItemBase::PlayAnim(std::string_view animName, Action onFinish, Action onSpecial) {
  // The callbacks are in place before the trigger fires; without an AnimateEvent they are dropped
  // and never run.
  if (animEvent) {
    animEvent->onAnimateFinish = std::move(onFinish);
    animEvent->onAnimateSpecial = std::move(onSpecial);
  }
  if (animator) animator->SetTrigger(animName);
}

}  // namespace quib
