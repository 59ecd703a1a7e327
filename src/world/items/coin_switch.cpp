/*
 * Spends the button on its first collision. If that was the hero, the holders move up beside the
 * button and their coins get gravity before it goes inactive.
 */
#include "world/items/coin_switch.h"

#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "level/hero/hero.h"

namespace quib {

void MapItemCoinButton::OnCollisionEnter(const Collision& collision) {
  if (!std::exchange(isActive, false) || !collision.object->Get<Hero>()) return;
  for (Object* holder : GetObject().Children()) {
    holder->SetParent(GetObject().Parent());
    holder->ChildAt(0).Require<Body>().gravityScale = 1;
  }
  GetObject().SetActive(false);
}

REGISTER_COMPONENT(MapItemCoinButton);

}  // namespace quib
