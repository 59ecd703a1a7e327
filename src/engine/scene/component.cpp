/*
 * Turns a change of the enabled flag, of the object's activity or of the component's own end into
 * hook calls. SetEnabled and Finish lead to Refresh, which compares what should hold with the
 * stored flags and runs hooks just for the difference. Routines and delayed calls go to the
 * RoutineRunner with this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (object_) Refresh();
}

void Component::Refresh() {
  // Asked anew at each use, since OnCreate may deactivate the object or finish this component.
  const auto inScene = [&] { return !finishing_ && object_->ActiveInScene(); };
  if (inScene() && !std::exchange(created_, true)) {
    Singleton<Scene>().AwaitFirstFrame(*this);
    Guarded([&] { OnCreate(); });
  }
  if (!inScene()) StopRoutines();
  const bool live = enabled_ && inScene();
  // The flag changes before the hook runs, so a Refresh from inside the hook does not repeat it.
  if (std::exchange(live_, live) != live) Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(finishing_, true)) return;
  // With finishing_ set, this counts as out of the scene, so routines stop and OnDisable precedes
  // OnDestroy.
  Refresh();
  if (created_) Guarded([&] { OnDestroy(); });
}

void Component::Remove() { Singleton<Scene>().AtFrameEnd({this, &Component::RemoveNow}); }

void Component::RemoveNow() {
  if (finishing_) return;
  Finish();
  MarkDestroyed();
  object_->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (finishing_ || !object_->ActiveInScene()) return {};
  hasRoutines_ = true;
  return Singleton<RoutineRunner>().Start(*this, std::move(routine), object_->OnPlayClock());
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) Singleton<RoutineRunner>().StopAll(*this);
}

void Component::CallAfter(float seconds, Action call) {
  CallRepeating(seconds, 0, std::move(call));
}

void Component::CallRepeating(float firstAfter, float interval, Action call) {
  Singleton<RoutineRunner>().Call(*this, firstAfter, interval, std::move(call),
                                  object_->OnPlayClock());
}

void Component::CancelCalls(const Action& call) { Singleton<RoutineRunner>().Cancel(*this, call); }

bool Component::HasPendingCall(const Action& call) const {
  return Singleton<RoutineRunner>().IsPending(*this, call);
}

}  // namespace engine
