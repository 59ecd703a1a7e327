#pragma once

#include "engine/tilemap/map_object.h"
#include "framework/defs/layer_type.h"
#include "level/effects/effect_snail_shell.h"
#include "level/objects/custom_object.h"

namespace quib {

class MonsterStateController;
struct MsgKillSomeOne;
struct MsgOneTurnToBullet;

// What a snail becomes when it is stomped: a shell that lies still until it is kicked, and then
// kills what it rolls into until it is stomped again.
class MonsterSnail_Bullet final : public CustomPhysics2DObject, public RollingShell {
 public:
  static constexpr char SnailBodyName[] = "body";
  static constexpr char SnailStunName[] = "star";
  static constexpr int Speed = 3;

  float RollDirection() const override { return direction_; }
  bool isRolling() const { return isRolling_; }

  void StartRolling();
  // Stops the roll.
  void RevokeStun();
  void TurnDirection();
  void OnDie();

  void OnCreate() override;

 private:
  void Init() override {}
  void CustomUpdate() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;

  void OnTurnToBullet(const MsgOneTurnToBullet& turn);
  void OnDieEvent(const MsgKillSomeOne& kill);
  void OnSideTouched(Object& other, CONTRACT_DIR side);
  void OnStomped(const Object& hero);
  void SetRolling(bool rolling);
  void CheckTurnDirection();
  void CheckRigVelocity();

  Ref<MonsterStateController> stateController_;
  LayerType rollingLayer_ = LayerType::BulletForAll;
  float direction_ = 1;
  bool isEnable_ = false;
  bool isRolling_ = false;
};

// Keeps what a blue snail's map object says about it.
class BlueSnail final : public Component, public ICustomActor {
 public:
  void Init(TmxObject& mapObject, const MapProperties& props) override;

  Ref<TmxObject> tmxObject;
  MapProperties properties;
};

}  // namespace quib
