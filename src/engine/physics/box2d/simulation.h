#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/box2d/contact_rules.h"
#include "engine/physics/collider.h"

class b2Joint;

namespace engine {

class HingeJoint;

// Keeps a Box2D world in step with the scene's bodies, solid colliders and joints. Each of those
// must be removed before it is destroyed.
class Simulation {
 public:
  Simulation(const CollisionFilter& filter, ColliderIndex& index, ContactReports& reports);

  void Add(Body& body);
  void Remove(const Body& body);
  void Add(HingeJoint& joint);
  void Remove(const HingeJoint& joint);
  // Adds it, or brings it up to date.
  void Place(Collider& collider);
  void Remove(const Collider& collider);

  void Step();

 private:
  struct Mover {
    Body* body = nullptr;
    b2Body* twin = nullptr;
    // The pose at the start of the step.
    Vec2 start{};
    float startRadians = 0;
    bool massIsStale = true;
  };
  struct Solid {
    // The twin of its body, or one of its own.
    b2Body* holder = nullptr;
    bool ownsHolder = false;
    std::vector<b2Fixture*> fixtures;
    // What the fixtures were made from.
    Affine inHolder;
    int revision = 0;
  };
  struct Hinge {
    HingeJoint* joint = nullptr;
    b2Joint* twin = nullptr;
    Vec2 anchor{};
    Vec2 otherAnchor{};
  };

  Mover* MoverOf(const Body* body);
  void Update(Hinge& hinge);
  void Release(Hinge& hinge);
  static void Prepare(Mover& mover);
  static void UpdateMass(Mover& mover);
  static void Adopt(const Mover& mover);

  ContactRules rules_;
  b2World world_;
  // What hinges without a second body are pinned to.
  b2Body* fixedPoint_;
  // By component id, which fixes the order of everything done to them.
  std::map<std::int64_t, Mover> movers_;
  std::map<std::int64_t, Solid> solids_;
  std::map<std::int64_t, Hinge> hinges_;
  Shape scratch_;
};

}  // namespace engine
