#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/clip_driver.h"

namespace engine {

class Animator;

// A component that a state lists under "hooks". The animator adds it to its own object.
class StateHook : public Component {
 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

// A state machine whose states are clips. It takes at most one transition a frame, and starts over
// when its object is activated again; disabling the component only holds it.
class Animator : public ClipDriver {
 public:
  // Enters the state at once. False, and nothing changes, when there is no such state.
  bool Play(std::string_view state);
  // Empty before the first frame.
  std::string_view State() const;

  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { triggers_.emplace(name); }
  void SetFlag(std::string_view name, bool value) { SetNumber(name, value ? 1 : 0); }
  void SetNumber(std::string_view name, float value) { numbers_[std::string(name)] = value; }
  bool Flag(std::string_view name) const { return Number(name) != 0; }
  // 0 until set.
  float Number(std::string_view name) const;

  void Advance(float seconds) override;
  void OnDisable() override;

 private:
  bool Allows(const Clips::Transition& transition) const;
  // Uses up the trigger that leads there. Empty to stay.
  std::string ChooseNextState();
  void TellHooks(const Clips::State& state, void (StateHook::*hook)(Animator&));

  const Clips::State* state_ = nullptr;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, float, std::less<>> numbers_;
};

}  // namespace engine
