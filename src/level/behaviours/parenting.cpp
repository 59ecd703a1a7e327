/*
 * Changes an object's parent at run time, in two ways. A carrier takes the hero as a child while
 * they touch and gives it back to its former parent afterwards, with a shared record of the last
 * carrier to settle overlaps. The other component attaches its own object to a parent found by
 * name once the level is initialized, and returns it to the first parent on revival.
 */
#include "level/behaviours/parenting.h"

#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "engine/tilemap/map_object.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "level/controller/game_controller.h"

namespace quib {
namespace {

// The carrier that took the hero last. One that takes over first has it set the hero down, or it
// would later hand the hero back to a platform that it has long left.
struct CurrentCarrier {
  Ref<CollisionUpdateParent> carrier;
};

bool IsHero(const Collision& collision) {
  return collision.object && collision.object->GetLayer() == LayerType::Hero;
}

}  // namespace

void CollisionUpdateParent::Describe(Fields<CollisionUpdateParent>& fields) {
  fields.Add("parent", &CollisionUpdateParent::parent);
}

void CollisionUpdateParent::OnCollisionEnter(const Collision& collision) {
  if (!IsHero(collision)) return;
  // The release must come before the hero's parent is read. If the hero touches B while still on
  // A, A first restores the level as parent, so B remembers the level and not A. A repeated
  // contact with the same carrier goes through the same steps.
  if (const auto previous = std::exchange(Singleton<CurrentCarrier>().carrier, this)) {
    previous->Release();
  }
  target_ = collision.object;
  oldParent_ = target_->Parent();
  target_->SetParent(parent ? parent.Get() : &GetObject());
}

void CollisionUpdateParent::OnCollisionExit(const Collision& collision) {
  if (IsHero(collision)) Release();
}

void CollisionUpdateParent::Release() {
  // Clearing the target first makes a second release do nothing, such as when the hero leaves A
  // after B has taken over.
  if (const auto passenger = std::exchange(target_, nullptr))
    passenger->SetParent(oldParent_.Get());
}

void UpdateParent::Describe(Fields<UpdateParent>& fields) {
  fields.Add("parentName", &UpdateParent::parentName);
}

UpdateParent& UpdateParent::Add(Object& object, std::string parentName) {
  auto& update = object.GetOrAdd<UpdateParent>();
  // The name is not read until the level is initialized, so setting it after the component is
  // added is early enough.
  update.parentName = std::move(parentName);
  return update;
}

void UpdateParent::Init(TmxObject&, const MapProperties& props) {
  parentName = props.Text("parentName", parentName);
}

void UpdateParent::OnCreate() {
  // Recorded before any move by name, as this is the parent that a revival restores.
  oldParent_ = GetObject().Parent();
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &UpdateParent::OnLevelInited});
  Message::AddListener(MsgType::GAME_REVIVAL, {this, &UpdateParent::OnRevival});
}

void UpdateParent::OnDestroy() { Message::RemoveListenersOf(this); }

void UpdateParent::OnLevelInited() {
  if (parentName.empty()) return;
  Ref<Object> found = Object::Find(parentName);
  if (const auto map = GameController::GetSingleton().GetTiledMap(); map && !found) {
    for (Object* object : map->GetObject().Subtree()) {
      // The first match in the map's subtree wins. If nothing is found, the object keeps its
      // present parent.
      if (!found && object->name == parentName) found = object;
    }
  }
  if (found) GetObject().SetParent(found.Get());
}

void UpdateParent::OnRevival() {
  if (oldParent_) GetObject().SetParent(oldParent_.Get());
}

REGISTER_COMPONENT(CollisionUpdateParent);
REGISTER_COMPONENT(UpdateParent);
REGISTER_COMPONENT(DoNotDestryOnLoad);

}  // namespace quib
