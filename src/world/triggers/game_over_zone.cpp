/*
 * Answers each collider that enters with a kill message of strength 1, and leaves it to the
 * receiver who can die; nothing is filtered here.
 */
#include "world/triggers/game_over_zone.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/messages/typed_messages.h"

namespace quib {

void TriggerGameOver::HandleTriggerEnter(Collider& other) {
  const DeathType death = GetObject().name == "BottomEdge" ? DeathType::fall : DeathType::trap;
  MsgKillSomeOne::inst().Send(GetObject(), other.GetObject(), death, 1);
}

REGISTER_COMPONENT(TriggerGameOver);

}  // namespace quib
