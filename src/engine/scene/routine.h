#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

// What a routine can wait for, besides another Routine (which it runs to its end as a part of
// itself) and a RoutineHandle (which it only watches).
struct NextFrame {};
struct EndOfFrame {};
struct NextStep {};
// Scaled time, and at least one frame.
struct Seconds {
  float count = 0;
};
struct RealSeconds {
  float count = 0;
};
// Asks the condition at once and then every frame: `co_await Until{[&] { return done; }}`.
template <class Condition>
struct Until {
  Condition condition;
};

// A routine that has been started; harmless after its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> run_;
};

// Why a routine is suspended.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, NextStep, Seconds, RealSeconds, Condition };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  bool (*holds)(void*) = nullptr;
  void* condition = nullptr;
};

// The result type of a coroutine that a component runs: see Component::StartRoutine. Take
// parameters by value, and never write one as a capturing lambda: the captures go before the
// routine does.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend struct RoutineRun;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class Routine::promise_type {
  struct Waiting : std::suspend_always {
    RoutineWait wait;
    void await_suspend(Handle routine) const { routine.promise().Suspend(routine, wait); }
  };

  template <class Condition>
  struct WaitingUntil {
    Condition condition;
    bool await_ready() { return condition(); }
    void await_suspend(Handle routine) {
      const auto holds = [](void* c) -> bool { return (*static_cast<Condition*>(c))(); };
      routine.promise().Suspend(routine, {RoutineWait::Kind::Condition, 0, holds, &condition});
    }
    void await_resume() const {}
  };

  struct Nested {
    Routine inner;
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle outer) const;
    void await_resume() const;
  };

  struct Returning : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle routine) const noexcept;
  };

 public:
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const { return {}; }
  Returning final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  Waiting await_transform(NextFrame) const { return {{}, {RoutineWait::Kind::NextFrame}}; }
  Waiting await_transform(EndOfFrame) const { return {{}, {RoutineWait::Kind::EndOfFrame}}; }
  Waiting await_transform(NextStep) const { return {{}, {RoutineWait::Kind::NextStep}}; }
  Waiting await_transform(Seconds s) const { return {{}, {RoutineWait::Kind::Seconds, s.count}}; }
  Waiting await_transform(RealSeconds s) const {
    return {{}, {RoutineWait::Kind::RealSeconds, s.count}};
  }
  template <class Condition>
  WaitingUntil<Condition> await_transform(Until<Condition> until) const {
    return {std::move(until.condition)};
  }
  auto await_transform(RoutineHandle other) const {
    return await_transform(Until{[other = std::move(other)] { return !other.Running(); }});
  }
  Nested await_transform(Routine inner) const { return {std::move(inner)}; }

 private:
  friend struct RoutineRun;
  void Suspend(Handle routine, const RoutineWait& wait);

  RoutineRun* run_ = nullptr;
  Handle outer_;
  std::exception_ptr failure_;
};

}  // namespace engine
