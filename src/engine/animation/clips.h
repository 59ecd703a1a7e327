#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/resources/resources.h"

namespace engine {

// Animations of an object tree, and the state machine that an Animator runs over them.
// content/anim/README.md has the format.
struct Clips {
  static constexpr std::string_view kExtension = ".clips";

  struct State {
    Asset<Animation> clip;
    // Empty to stay when the clip ends.
    std::string next;
    // Names of StateHook classes.
    std::vector<std::string> hooks;
  };

  struct Transition {
    enum class Test { Trigger, Equals, Above, Below };

    // Empty for any state.
    std::string from;
    std::string to;
    std::string parameter;
    Test test = Test::Trigger;
    // A flag is 0 or 1.
    float operand = 0;
    bool atEnd = false;
  };

  // Throws ContentError.
  explicit Clips(const Value& source);
  static Asset<Clips> Load(const std::string& path);

  // Null when there is none of that name.
  const State* Find(std::string_view name) const;

  std::vector<State> states;
  std::vector<Transition> transitions;
  std::string start;
};

}  // namespace engine
