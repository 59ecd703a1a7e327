#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/object_template.h"
#include "level/objects/custom_object.h"

// Fire balls and ice cones, and what sets them off.
namespace quib {

// Flies along its own y axis until it meets the ground or the map's bottom.
class FlyingTrap : public Component {
 public:
  static void Describe(Fields<FlyingTrap>& fields);

  void OnDestroy() override;

  bool isActive = true;
  float MoveSpeed = 5;
  // Optional.
  Asset<ObjectTemplate> hitEffect;
  Ref<Object> model;

 protected:
  static bool IsStoppedBy(const Object& other);
  void Fly() const;
  void SendOwnKill() const;
  // Gives the seconds for which the effect plays.
  float PlaceHitEffect() const;
};

class TrapFireCannonBall final : public FlyingTrap {
 public:
  static void Describe(Fields<TrapFireCannonBall>& fields);

  void Explode();

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;

  float KillSelfTime = 5;

 private:
  void OnFrame() override;
  void BurnOut();
};

// Shakes, falls, and stays where it lands as a piece of ground.
class TrapIceConeBigCannonBall final : public FlyingTrap {
 public:
  NAMED_MEMBER_ENUM(State, Start, Fall, OnGround);

  void Explode();
  State CurrentState() const { return state_; }

  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnFrame() override;

  State state_ = State::Start;
};

// Sends out copies of an inactive fire ball, to a beat that starts with the level.
class FireBallLauncher final : public CustomObject {
 public:
  static void Describe(Fields<FireBallLauncher>& fields);

 private:
  void Init() override { secondsLeft_ = interval_ + delay_; }
  void CustomUpdate() override;

  Ref<TrapFireCannonBall> ball_;
  float interval_ = 3;
  float delay_ = 0;
  // World units that a ball flies.
  float range_ = 4;
  float secondsLeft_ = 0;
};

// The zone below an ice cone. The hero's coming swaps its picture for the cone that falls.
class IceConeZone final : public ITrigger {
 public:
  static void Describe(Fields<IceConeZone>& fields);

 private:
  void HandleTriggerStay(Collider& other) override;

  Ref<Object> picture_;
  Ref<Object> cone_;
};

}  // namespace quib
