#pragma once

#include "engine/tilemap/map_object.h"
#include "framework/defs/death_type.h"
#include "level/objects/custom_object.h"

// Hazards that stay where they are placed.
namespace quib {

class RotateController;

// Every hazard deals one point of damage.
void SendHazardKill(Object& attacker, Object& defender, DeathType deathType);

// Kills a monster that enters, and the hero for as long as it stays.
class TriggerKill : public ITrigger {
 protected:
  void HandleTriggerEnter(Collider& other) override;
  void HandleTriggerStay(Collider& other) override;
};

// Spikes.
class TrapSunkens final : public TriggerKill {};

// A jet that shoots out along its x axis, time and again.
class TrapFirePillar final : public TriggerKill {
 public:
  static constexpr float showDuration = 1.5f;
  static constexpr float hideDuration = 0.5f;

  static void Describe(Fields<TrapFirePillar>& fields);

  void Show();
  void Hide();

  float interval = 7;      // seconds hidden
  float waitDuration = 2;  // seconds fully out

 private:
  void Init() override;
  void CustomUpdate() override;
  void OnShown();
  void OnHidden();

  Vec2 targetScle_;
  bool isTimeShow_ = false;
  bool isTimeWait_ = false;
  float showTime_ = 0;
  float waitTime_ = 0;
};

// A hazard that turns as its map properties say.
class TurningTrap : public ITrigger, public ICustomActor {
 public:
  void Init(TmxObject& mapObject, const MapProperties& props) override;

  Ref<RotateController> triggerRotate;

 protected:
  using ITrigger::Init;
  virtual bool Hurts(const Object& victim) const = 0;

 private:
  void HandleTriggerEnter(Collider& other) override;
};

class TriggerMace final : public TurningTrap {
  bool Hurts(const Object& victim) const override;
};

// The fire bar.
class TriggerFirePillar final : public TurningTrap {
  bool Hurts(const Object& victim) const override;
};

// Marks the root of a fire bar.
class TrapFireMace final : public Component {};

}  // namespace quib
