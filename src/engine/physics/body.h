#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/physics/material.h"
#include "engine/scene/component.h"

namespace engine {

// A dynamic body falls and is pushed; a kinematic one only follows its velocity; a static one
// stays.
NAMED_ENUM(BodyType, Dynamic, Kinematic, Static);

// Moves its object, with the colliders on and below it, in each physics step. Placing the object or
// an ancestor by hand takes the body along and keeps its velocity.
class Body final : public Component {
 public:
  static void Describe(Fields<Body>& fields);

  // While not simulated the body stands still, keeping its velocity, and its colliders are off.
  bool Simulated() const { return Enabled(); }
  void SetSimulated(bool simulated) { SetEnabled(simulated); }

  // Acts for one step: the velocity changes by force / mass × 0.02.
  void AddForce(Vec2 force) { force_ += force; }

  void OnEnable() override;
  void OnDisable() override;
  void OnCreate() override;
  void OnDestroy() override;
  void CheckContent() const override;

  BodyType type = BodyType::Dynamic;
  Vec2 velocity;
  // Degrees a second, anticlockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0;
  // Contacts and joints cannot turn it.
  bool fixedRotation = true;
  // However fast, it passes through no other dynamic body. Nothing ever passes through the rest.
  bool continuous = false;
  // For those of its colliders that have none.
  std::optional<PhysicsMaterial> material;

 private:
  friend class Simulation;

  void OnPlacementChanged() override { displaced_ = true; }
  void ReviewColliders();

  Vec2 force_;
  // Its object is not where the simulation left it.
  bool displaced_ = true;
};

}  // namespace engine
