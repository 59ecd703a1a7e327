/*
 * Forwards an object's physics callbacks to handlers that other code has subscribed. A relay
 * starts switched off and drops contacts until isActive is set, by its field or by the static
 * accessor. CollisionDieCell subscribes to its own relay, so the same switch governs it, and
 * answers a contact with a kill message.
 */
#include "level/objects/contact_relays.h"

#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "framework/messages/typed_messages.h"

namespace quib {
namespace {

// The layer is the killer's own: a cell on MapBottom gives fall, one on Trap gives trap. An
// unlisted layer gives none, and the message is still sent.
DeathType DeathBy(Layer layer) {
  switch (static_cast<LayerType>(layer.index)) {
    case LayerType::Hero: return DeathType::hero;
    case LayerType::Monster: return DeathType::monster;
    case LayerType::GroundNormal:
    case LayerType::GroundIgnoreFromBottom:
    case LayerType::GroundIgnoreFromTop:
    case LayerType::NoneCollider:
    case LayerType::MapBottom: return DeathType::fall;
    case LayerType::Trap: return DeathType::trap;
    case LayerType::BulletForMonster:
    case LayerType::BulletForHero:
    case LayerType::BulletForAll: return DeathType::bullet;
    default: return DeathType::none;
  }
}

}  // namespace

void Physics2DCollision::Describe(Fields<Physics2DCollision>& fields) {
  fields.Add("isActive", &Physics2DCollision::isActive);
}

void Physics2DCollision::Pass(const Handlers& handlers, const Collision& collision) const {
  // Checking for handlers first saves working out the side for contacts nobody listens to.
  if (!isActive || handlers.Empty()) return;
  handlers(collision, Physics2DHelper::GetContractDir(collision));
}

Physics2DTrigget& Physics2DTrigget::Add(Object& object) {
  auto& relay = object.GetOrAdd<Physics2DTrigget>();
  relay.isActive = true;
  return relay;
}

void Physics2DTrigget::Pass(const Handlers& handlers, Collider& other) const {
  if (isActive) handlers(other);
}

void CollisionDieCell::OnCreate() { onEnter.Add({this, &CollisionDieCell::CollisionEnter}); }

void CollisionDieCell::CollisionEnter(const Collision& collision, CONTRACT_DIR) {
  MsgKillSomeOne::inst().Send(GetObject(), collision.object, DeathBy(GetObject().GetLayer()), 1);
}

REGISTER_COMPONENT(CollisionDieCell);

}  // namespace quib
