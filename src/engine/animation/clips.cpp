/*
 * Builds the states and transitions from a clip file. Each animation becomes a state before
 * anything else is read, because `next`, `from`, `to` and `start` refer to states by name and are
 * checked with Find. After that, names can be used without another check, and an empty one means
 * that none was given.
 */
#include "engine/animation/clips.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

using Test = Clips::Transition::Test;

// Null becomes the empty name, which means staying for `next` and any state for `from`.
std::string StateName(const Clips& clips, const Value& name) {
  if (name.IsNull()) return "";
  if (!clips.Find(name.AsText())) name.Fail("unknown animation " + name.ToJson());
  return name.AsText();
}

void ReadState(const Clips& clips, Clips::State& state, const Value& source) {
  source.AllowOnly({"next", "hooks"});
  state.next = StateName(clips, source["next"]);
  for (const Value& hook : source["hooks"].Items()) {
    if (!ComponentClass::Find(hook.AsText())) hook.Fail("unknown component " + hook.ToJson());
    state.hooks.push_back(hook.AsText());
  }
}

// The first key found in this order decides, so "equals" goes before "above", and "above" before
// "below".
void ReadComparison(Clips::Transition& transition, const Value& source) {
  for (const auto& [key, test] :
       {std::pair{"equals", Test::Equals}, {"above", Test::Above}, {"below", Test::Below}}) {
    if (const Value* operand = source.Find(key)) {
      transition.test = test;
      transition.operand = operand->AsFloat();
      return;
    }
  }
  source.Fail(R"(a number needs "above", "below" or "equals")");
}

Clips::Transition ReadTransition(const Clips& clips, const Value& source) {
  source.AllowOnly(
      {"from", "to", "atEnd", "trigger", "flag", "is", "number", "above", "below", "equals"});
  Clips::Transition transition{.from = StateName(clips, source["from"]),
                               .to = StateName(clips, source.At("to")),
                               .atEnd = source.Find("atEnd") && source["atEnd"].AsBool()};
  // The first of "trigger", "flag" and "number" that is present decides the kind. A trigger keeps
  // the default test and has no operand.
  if (const Value* trigger = source.Find("trigger")) {
    transition.parameter = trigger->AsText();
  } else if (const Value* flag = source.Find("flag")) {
    transition.parameter = flag->AsText();
    transition.test = Test::Equals;
    // A flag alone must be on: {"flag": "run"} compares with 1, and adding "is": false compares
    // with 0.
    transition.operand = !source.Find("is") || source["is"].AsBool() ? 1 : 0;
  } else if (const Value* number = source.Find("number")) {
    transition.parameter = number->AsText();
    ReadComparison(transition, source);
  } else {
    source.Fail(R"(a transition needs a "trigger", a "flag" or a "number")");
  }
  return transition;
}

}  // namespace

Clips::Clips(const Value& source) {
  source.AllowOnly({"art", "animations", "start", "states", "transitions"});
  const std::string art = source.Find("art") ? source["art"].AsText() : "";
  for (Animation& clip : ReadAnimations(source["animations"], art)) {
    states.push_back({.clip = std::make_shared<Animation>(std::move(clip))});
  }
  // The default start below takes the first state, so there has to be one.
  if (states.empty()) source.Fail("there are no animations");

  // The loop after this one visits only known clips and would pass over a misspelt name in
  // silence.
  for (const auto& [name, state] : source["states"].Members()) {
    if (!Find(name)) state.Fail("unknown animation \"" + name + "\"");
  }
  for (State& state : states) ReadState(*this, state, source["states"][state.clip->name]);
  for (const Value& transition : source["transitions"].Items()) {
    transitions.push_back(ReadTransition(*this, transition));
  }
  // Without "start", the first animation that was read is the one to begin with.
  start = source.Find("start") ? StateName(*this, source["start"]) : states.front().clip->name;
}

// The path has neither folder nor extension: "hero" reads "anim/hero.clips". Null when ReadJson
// returns nothing, whereas bad content throws from the constructor.
Asset<Clips> Clips::Load(const std::string& path) {
  const auto source = Singleton<Resources>().ReadJson("anim/" + path + std::string(kExtension));
  return source ? std::make_shared<Clips>(*source) : nullptr;
}

// The result points into `states` and is kept by Animator as its current state, so the vector must
// not change once the clips are in use.
const Clips::State* Clips::Find(std::string_view name) const {
  for (const State& state : states) {
    if (state.clip->name == name) return &state;
  }
  return nullptr;
}

}  // namespace engine
