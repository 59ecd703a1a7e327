#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;
struct Collision;
template <class T>
class Fields;

// A behaviour attached to an object. An exception that leaves a hook is logged, and the frame goes
// on. To be usable in templates a class describes its fields and is registered: see fields.h.
class Component : public Tracked {
 public:
  // Not yet available in the constructor.
  Object& GetObject() const { return *object_; }
  // Rises in creation order; the same in every run.
  std::int64_t Id() const { return id_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Created, enabled, and on an object that is active in the scene.
  bool Live() const { return live_; }

  // Takes this component off its object at the end of the frame, or at once.
  void Remove();
  void RemoveNow();

  // Runs the routine up to its first wait. It ends with this component or when the object is
  // deactivated, and does not start on an inactive object. It waits by the object's clock.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  // Delayed calls in scaled time, by the object's clock. They end with this component, and only
  // then.
  void CallAfter(float seconds, Action call);
  void CallRepeating(float firstAfter, float interval, Action call);
  // Without an argument these mean all of this component's calls.
  void CancelCalls(const Action& call = {});
  bool HasPendingCall(const Action& call = {}) const;

  // Once, when the object is first active in the scene. The fields of a template are set by then.
  virtual void OnCreate() {}
  // Whenever Live() changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first OnStep or OnFrame.
  virtual void OnFirstFrame() {}
  // Only for a component that was created.
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // A renderer of this object came into, or left, the view of the cameras.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The layer of this object changed.
  virtual void OnLayerChanged() {}
  // This object or an ancestor got another parent.
  virtual void OnAncestryChanged() {}

  // Called by the content compiler on a template's component that is set up but never created.
  // Throws, with the reason, when the values could not work.
  virtual void CheckContent() const {}

 protected:
  // No further calls of OnStep, or of OnFrame.
  void SkipSteps() { wantsSteps_ = false; }
  void SkipFrames() { wantsFrames_ = false; }

 private:
  friend class Object;
  friend class Scene;

  // The frequent hooks. These defaults take the component off the hook's list, so a class pays only
  // for those it overrides; they are private so that an override cannot call them.
  virtual void OnStep() { SkipSteps(); }
  virtual void OnFrame() { SkipFrames(); }
  // This object or an ancestor was moved, turned or scaled. Only take note: change no object here.
  virtual void OnPlacementChanged() { wantsPlacement_ = false; }

  // Runs the hooks that a change of the object's activity or of `enabled_` calls for.
  void Refresh();
  void Finish();

  Object* object_ = nullptr;
  std::int64_t id_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool finishing_ = false;
  bool hasRoutines_ = false;
  bool wantsSteps_ = true;
  bool wantsFrames_ = true;
  bool wantsPlacement_ = true;
};

}  // namespace engine
