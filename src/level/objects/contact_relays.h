#pragma once

#include "engine/scene/object.h"
#include "level/objects/contact_side.h"

// For code that wants the contacts of an object without being one of its components.
namespace quib {

class Physics2DCollision : public Component {
 public:
  static void Describe(Fields<Physics2DCollision>& fields);

  // The object's relay, added if need be, and switched on.
  template <class Relay = Physics2DCollision>
  static Relay& Get(Object& object) {
    Relay& relay = object.GetOrAdd<Relay>();
    relay.isActive = true;
    return relay;
  }

  void OnCollisionEnter(const Collision& collision) final { Pass(onEnter, collision); }
  void OnCollisionStay(const Collision& collision) final { Pass(onStay, collision); }
  void OnCollisionExit(const Collision& collision) final { Pass(onExit, collision); }

  using Handlers = Event<const Collision&, CONTRACT_DIR>;
  bool isActive = false;
  Handlers onEnter;
  Handlers onStay;
  Handlers onExit;

 private:
  void Pass(const Handlers& handlers, const Collision& collision) const;
};

class Physics2DTrigget final : public Component {
 public:
  // The object's relay, added if need be, and switched on.
  static Physics2DTrigget& Add(Object& object);

  void OnTriggerEnter(Collider& other) override { Pass(onEnter, other); }
  void OnTriggerStay(Collider& other) override { Pass(onStay, other); }
  void OnTriggerExit(Collider& other) override { Pass(onExit, other); }

  using Handlers = Event<Collider&>;
  bool isActive = false;
  Handlers onEnter;
  Handlers onStay;
  Handlers onExit;

 private:
  void Pass(const Handlers& handlers, Collider& other) const;
};

// Kills whatever bumps into it, in the way that its own layer stands for.
class CollisionDieCell final : public Physics2DCollision {
 public:
  void OnCreate() override;

 private:
  void CollisionEnter(const Collision& collision, CONTRACT_DIR side);
};

}  // namespace quib
