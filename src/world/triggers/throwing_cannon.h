#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "framework/engine_names.h"
#include "level/objects/arc_flight.h"

namespace quib {

// Throws the hero along an arc, through whatever is in the way, to its target.
class SuperCannon final : public Component {
 public:
  static constexpr float gravity = -6.5f;

  static void Describe(Fields<SuperCannon>& fields);

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void CheckContent() const override;

  // A child: the farther it is, the longer the flight.
  Ref<Object> target;
  // Drawn pointing right, and turned to the line of the throw. Optional.
  Ref<Object> barrel;

 private:
  void OnStep() override;
  ArcFlight FlightFrom(Vec2 from) const;
  void Land();

  // Null between flights.
  Ref<Object> hero_;
  // Set out from where the hero is at the first step of a flight.
  std::optional<ArcFlight> flight_;
  float flyTime_ = 0;
};

}  // namespace quib
