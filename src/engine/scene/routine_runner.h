#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"

namespace engine {

// One started routine, with those nested in it.
struct RoutineRun {
  explicit RoutineRun(Routine routine);

  bool Running() const { return !stopped && !root.handle_.done(); }
  void Resume();

  Routine root;
  std::coroutine_handle<> innermost;
  RoutineWait wait;
  std::int64_t suspendedInFrame = 0;
  double wakeAt = 0;
  bool stopped = false;
  // Waits by the play clock, and not at all while it stands.
  bool playClock = false;
};

// Resumes routines and makes delayed calls, each in the order they were started. Those started on
// the play clock wait while it stands.
class RoutineRunner : public Tracked {
 public:
  RoutineRunner();

  RoutineHandle Start(const Tracked& owner, Routine routine, bool playClock = false);
  void StopAll(const Tracked& owner);

  // An interval of 0 calls once.
  void Call(const Tracked& owner, float delay, float interval, Action call, bool playClock = false);
  // An empty `call` stands for all of the owner's.
  void Cancel(const Tracked& owner, const Action& call);
  bool IsPending(const Tracked& owner, const Action& call) const;

 private:
  struct Started {
    LifeWatch owner;
    std::shared_ptr<RoutineRun> run;
  };
  struct DelayedCall {
    LifeWatch owner;
    double dueAt = 0;
    float interval = 0;
    Action call;
    bool playClock = false;

    bool Matches(const Tracked& wantedOwner, const Action& wantedCall) const;
  };

  void ResumeWhere(bool (*isDue)(const RoutineRun&));
  void MakeDueCalls();

  std::vector<Started> routines_;
  std::vector<DelayedCall> calls_;
};

}  // namespace engine
