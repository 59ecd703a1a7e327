#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"
#include "level/objects/contact_side.h"

namespace engine {
class Body;
class TmxObject;
}  // namespace engine

// The bases of everything that stands in a level. An override of OnCreate, OnFirstFrame or
// OnDestroy calls its base's.
namespace quib {

class iTiledBase : public Component {
 public:
  // The id of its map object, or -1.
  int TmxId() const;

  // The nearest map object at or above this one.
  Ref<TmxObject> mTmxObject;
};

// Holds its initialisation back until the level starts, and its work while play is paused.
class CustomObject : public iTiledBase {
 public:
  static void Describe(Fields<CustomObject>& fields);

  // Initialises at once, even for a second time: for objects made during play.
  void OnLevelInit();

  void OnCreate() override;
  void OnFirstFrame() override;
  // Removes every bus listener that this component has added.
  void OnDestroy() override;

  bool isAutoInit = true;
  bool isInited = false;
  bool isActionCollision = false;
  bool isActionTrigger = false;
  bool isPayState = false;

 protected:
  virtual void Init() = 0;
  virtual void CustomOnDestroy() {}

 private:
  // Every frame, and every physics step, of running play. Private like the engine's own, so that an
  // object that overrides neither costs nothing once it is initialised.
  virtual void CustomUpdate() { SkipFrames(); }
  virtual void CustomFixedUpdate() { SkipSteps(); }

  void OnFrame() final;
  void OnStep() final;
};

// Hears contacts only while it is initialised and play runs.
class CustomPhysics2DObject : public CustomObject {
 public:
  void OnCreate() override;
  // Looks the body and the collider up again.
  virtual void Reset();

  void OnCollisionEnter(const Collision& collision) final;
  void OnCollisionStay(const Collision& collision) final;
  void OnCollisionExit(const Collision& collision) final;
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerStay(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

  Ref<Body> rig;
  Ref<Collider> collider2d;

 protected:
  virtual void HandleCollisionEnter(const Collision& /*collision*/, CONTRACT_DIR /*side*/) {}
  virtual void HandleCollisionStay(const Collision& /*collision*/, CONTRACT_DIR /*side*/) {}
  virtual void HandleCollisionExit(const Collision& /*collision*/, CONTRACT_DIR /*side*/) {}
  virtual void HandleTriggerEnter(Collider& /*other*/) {}
  virtual void HandleTriggerStay(Collider& /*other*/) {}
  virtual void HandleTriggerExit(Collider& /*other*/) {}

 private:
  bool HearsCollisions() const { return isPayState && isInited && isActionCollision; }
  bool HearsTriggers() const { return isPayState && isInited && isActionTrigger; }
};

// Bricks and platforms.
class EnvActor : public CustomPhysics2DObject {
 protected:
  void Init() override {}
};

// Zones: the collider becomes a trigger.
class ITrigger : public CustomPhysics2DObject {
 public:
  void OnCreate() override;

 protected:
  void Init() override {}
};

}  // namespace quib
