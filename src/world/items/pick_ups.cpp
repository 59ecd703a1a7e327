/*
 * Adapts the plain collectable for coins, apples and big items. Coins from a bank are first
 * initialised, then made solid, and a coin that reaches the map's bottom layer is switched off.
 */
#include "world/items/pick_ups.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"

namespace quib {
namespace {

bool IsItemLayer(const Object* object) { return object && object->name == "PhysicsLayer_item"; }

}  // namespace

void ItemCoin::PigStartEat() {
  // Initialising again would bring back a coin that was caught in the air.
  if (isInited && !IsActived()) return;
  OnLevelInit();
  collider2d->SetTrigger(false);
}

void ItemCoin::HandleTriggerEnter(Collider& other) {
  ItemCollect::HandleTriggerEnter(other);
  if (other.GetObject().GetLayer() == LayerType::MapBottom) GetObject().SetActive(false);
}

void ItemBullet::Init() {
  ItemCollect::Init();
  collider2d->SetTrigger(true);
  const Object* parent = GetObject().Parent();
  // An apple directly under the item layer, or one level deeper, plays its move animation; others
  // stay still.
  if (parent && (IsItemLayer(parent) || IsItemLayer(parent->Parent()))) PlayAnim(ANIM_TRIGGER_MOVE);
}

REGISTER_COMPONENT(ItemCoin);
REGISTER_COMPONENT(ItemBullet);
REGISTER_COMPONENT(ItemBig);

}  // namespace quib
