/*
 * Runs coroutines and delayed calls from the engine's phases. A co_await that has to wait ends in
 * Suspend, which notes in the RoutineRun what is waited for and which coroutine, perhaps a nested
 * one, to go on with; ResumeWhere later resumes the runs whose wait is over in that phase. Delayed
 * calls have a list of their own with the time they are due. Stopping and cancelling just mark an
 * entry, which is removed after a pass over its list, so both can be done from within a running
 * routine or call.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Kind = RoutineWait::Kind;

// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;

double NowFor(bool playClock) { return playClock ? Time().playNow : Time().now; }

// Whatever the wait, a routine on the play clock sleeps while it stands.
bool IsHeld(bool playClock) { return playClock && Engine::Current().PlayHeld(); }

bool IsDueInFrame(const RoutineRun& run) {
  // Keeps a routine from going on twice in one frame, such as one that was started earlier in this
  // frame and waits for NextFrame.
  if (run.suspendedInFrame == Time().frame || IsHeld(run.playClock)) return false;
  switch (run.wait.kind) {
    case Kind::NextFrame: return true;
    case Kind::Seconds: return NowFor(run.playClock) + kTimeTolerance >= run.wakeAt;
    case Kind::RealSeconds: return Time().unscaledNow + kTimeTolerance >= run.wakeAt;
    case Kind::Condition: return run.wait.holds(run.wait.condition);
    default: return false;
  }
}

bool IsDueAfterStep(const RoutineRun& run) { return run.wait.kind == Kind::NextStep; }
bool IsDueAtFrameEnd(const RoutineRun& run) {
  return run.wait.kind == Kind::EndOfFrame && !IsHeld(run.playClock);
}

}  // namespace

bool RoutineHandle::Running() const {
  const auto run = run_.lock();
  return run && run->Running();
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->stopped = true;
}

void Routine::promise_type::Suspend(Handle routine, const RoutineWait& wait) {
  run_->innermost = routine;
  run_->wait = wait;
  run_->suspendedInFrame = Time().frame;
  run_->wakeAt = (wait.kind == Kind::RealSeconds ? Time().unscaledNow : NowFor(run_->playClock)) +
                 wait.seconds;
}

std::coroutine_handle<> Routine::promise_type::Nested::await_suspend(Handle outer) const {
  // The nested coroutine shares the run, so its waits are noted there, and it is entered directly.
  // At its end outer_ brings control back the same way, with no frame in between.
  inner.handle_.promise().run_ = outer.promise().run_;
  inner.handle_.promise().outer_ = outer;
  return inner.handle_;
}

void Routine::promise_type::Nested::await_resume() const {
  if (const auto& failure = inner.handle_.promise().failure_) std::rethrow_exception(failure);
}

std::coroutine_handle<> Routine::promise_type::Returning::await_suspend(
    Handle routine) const noexcept {
  if (const Handle outer = routine.promise().outer_) return outer;
  return std::noop_coroutine();
}

RoutineRun::RoutineRun(Routine routine) : root(std::move(routine)), innermost(root.handle_) {
  root.handle_.promise().run_ = this;
}

void RoutineRun::Resume() {
  innermost.resume();
  // A nested failure is rethrown at the outer co_await, where it can be caught; what reaches the
  // root comes out here.
  if (const auto& failure = root.handle_.promise().failure_) std::rethrow_exception(failure);
}

RoutineRunner::RoutineRunner() {
  Engine& engine = Engine::Current();
  engine.Schedule(Phase::StepRoutines, {this, [this] { ResumeWhere(IsDueAfterStep); }});
  engine.Schedule(Phase::Routines, {this, [this] { ResumeWhere(IsDueInFrame); }});
  engine.Schedule(Phase::Routines, {this, &RoutineRunner::MakeDueCalls});
  engine.Schedule(Phase::EndOfFrameRoutines, {this, [this] { ResumeWhere(IsDueAtFrameEnd); }});
}

RoutineHandle RoutineRunner::Start(const Tracked& owner, Routine routine, bool playClock) {
  const auto run = std::make_shared<RoutineRun>(std::move(routine));
  // Set before the first resume, as Suspend reads it to choose the clock for wakeAt.
  run->playClock = playClock;
  routines_.push_back({owner.Life(), run});
  Guarded([&] { run->Resume(); });
  return RoutineHandle(run);
}

void RoutineRunner::StopAll(const Tracked& owner) {
  for (const Started& started : routines_) {
    if (started.owner == owner.Life()) started.run->stopped = true;
  }
}

void RoutineRunner::ResumeWhere(bool (*isDue)(const RoutineRun&)) {
  // Routines started during the pass lie beyond count and wait for a later one. Indexing anew, and
  // referring to the run rather than its entry, lets routines_ grow meanwhile.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineRun& run = *routines_[i].run;
    if (!routines_[i].owner.Alive()) run.stopped = true;
    try {
      if (run.Running() && isDue(run)) run.Resume();
    } catch (const std::exception& error) {
      run.stopped = true;
      Log(LogLevel::Exception, error.what());
    }
  }
  std::erase_if(routines_, [](const Started& started) { return !started.run->Running(); });
}

bool RoutineRunner::DelayedCall::Matches(const Tracked& wantedOwner,
                                         const Action& wantedCall) const {
  // An empty wantedCall matches every call of the owner that is still pending.
  return call && owner == wantedOwner.Life() && (!wantedCall || call == wantedCall);
}

void RoutineRunner::Call(const Tracked& owner, float delay, float interval, Action call,
                         bool playClock) {
  calls_.push_back({owner.Life(), NowFor(playClock) + delay, interval, std::move(call), playClock});
}

void RoutineRunner::Cancel(const Tracked& owner, const Action& call) {
  for (DelayedCall& delayed : calls_) {
    if (delayed.Matches(owner, call)) delayed.call = nullptr;
  }
}

bool RoutineRunner::IsPending(const Tracked& owner, const Action& call) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& delayed) { return delayed.Matches(owner, call); });
}

void RoutineRunner::MakeDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    DelayedCall& delayed = calls_[i];
    if (!delayed.owner.Alive() || IsHeld(delayed.playClock)) continue;
    if (delayed.dueAt > NowFor(delayed.playClock) + kTimeTolerance) continue;
    // Counted from when it was due, so lateness does not add up: due at 1.0 with an interval of
    // 0.5 and called at 1.02, it is next due at 1.5.
    delayed.dueAt += delayed.interval;
    // The conditional yields an Action of its own, so the one being run outlasts a Cancel. A
    // single call is emptied first and no longer counts as pending while it runs.
    Guarded(delayed.interval > 0 ? delayed.call : std::exchange(delayed.call, nullptr));
  }
  std::erase_if(calls_, [](const DelayedCall& d) { return !d.call || !d.owner.Alive(); });
}

}  // namespace engine
