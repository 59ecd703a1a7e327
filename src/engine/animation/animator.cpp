/*
 * Runs a state machine over the clips of a ClipDriver. Advance enters the start state if there is
 * none, lets ChooseNextState pick a successor from the triggers and numbers set so far, and only
 * then moves the playhead. An end reached in one frame is therefore acted on in the next.
 */
#include "engine/animation/animator.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

using Test = Clips::Transition::Test;

// States that list the same class share one hook instance, and its fields last from one state to
// the next.
StateHook& HookOn(Object& object, const std::string& className) {
  const ComponentClass* hookClass = ComponentClass::Find(className);
  for (const Ref<StateHook>& hook : object.GetAll<StateHook>()) {
    if (ComponentClass::Of(*hook) == hookClass) return *hook;
  }
  return dynamic_cast<StateHook&>(object.Add(std::unique_ptr<Component>(hookClass->create())));
}

}  // namespace

REGISTER_COMPONENT(Animator);

bool Animator::Play(std::string_view state) {
  const Clips::State* entered = clips ? clips->Find(state) : nullptr;
  if (!entered) return false;
  // The state changes and its clip starts before any hook runs, so OnStateExit already sees the
  // new name in State().
  const Clips::State* left = std::exchange(state_, entered);
  Start(entered->clip);
  if (left) TellHooks(*left, &StateHook::OnStateExit);
  TellHooks(*entered, &StateHook::OnStateEnter);
  return true;
}

std::string_view Animator::State() const {
  return state_ ? state_->clip->name : std::string_view();
}

float Animator::Number(std::string_view name) const {
  const auto found = numbers_.find(name);
  return found == numbers_.end() ? 0 : found->second;
}

void Animator::TellHooks(const Clips::State& state, void (StateHook::*hook)(Animator&)) {
  for (const std::string& className : state.hooks) {
    // Checked before each hook, since an earlier one may have destroyed the animator.
    if (Alive()) Guarded([&] { (HookOn(GetObject(), className).*hook)(*this); });
  }
}

void Animator::Advance(float seconds) {
  if (!clips) return;
  if (!state_) Play(clips->start);
  if (const std::string next = ChooseNextState(); !next.empty()) Play(next);
  ClipDriver::Advance(seconds);
}

bool Animator::Allows(const Clips::Transition& transition) const {
  if (transition.atEnd && !ReachedEnd()) return false;
  if (!transition.from.empty() && transition.from != State()) return false;
  // Tested before the rule below, so a trigger with an empty `from` can restart the state it is
  // in.
  if (transition.test == Test::Trigger) return triggers_.contains(transition.parameter);
  // A lasting condition would otherwise restart its state every frame.
  if (transition.from.empty() && transition.to == State()) return false;
  // A parameter that was never set counts as 0, so it meets a test for a flag that is off.
  const float value = Number(transition.parameter);
  if (transition.test == Test::Equals) return value == transition.operand;
  return transition.test == Test::Above ? value > transition.operand : value < transition.operand;
}

// Listed transitions come first, in their order, then triggers that name a state, then the state's
// `next`.
std::string Animator::ChooseNextState() {
  const auto& transitions = clips->transitions;
  for (const Clips::Transition& transition : transitions) {
    if (!Allows(transition)) continue;
    triggers_.erase(transition.parameter);
    return transition.to;
  }
  for (auto trigger = triggers_.begin(); trigger != triggers_.end(); ++trigger) {
    const auto names = [&](const Clips::Transition& t) { return t.parameter == *trigger; };
    // With a state "jump" and no transition whose parameter is "jump", SetTrigger("jump") enters
    // it from any state.
    if (clips->Find(*trigger) && std::none_of(transitions.begin(), transitions.end(), names)) {
      return std::move(triggers_.extract(trigger).value());
    }
  }
  return state_ && ReachedEnd() ? state_->next : "";
}

void Animator::OnDisable() {
  if (GetObject().ActiveInScene()) return;
  // The next Advance enters the start state, and no OnStateExit is called for the state dropped
  // here.
  state_ = nullptr;
  triggers_.clear();
  numbers_.clear();
}

}  // namespace engine
