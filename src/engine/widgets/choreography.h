#pragma once

#include <functional>

#include "engine/animation/timeline.h"
#include "engine/widgets/properties.h"

namespace engine {

// What a transition does to which widget, and when.
struct Choreography {
  struct Key {
    float time = 0;
    std::string value;
    std::optional<Ease> ease;
  };
  // Reads "time:value ease, ...". Throws std::invalid_argument.
  static std::vector<Key> ParseKeys(std::string_view text);

  void AddTrack(Widget& target, const Property& property, const std::vector<Key>& keys);
  // A cue that `leavesState` is also run when the transition is stopped before it.
  void AddCue(float time, Action cue, bool leavesState);
  // Sets all that glides to its value at the playhead.
  void Pose() const;

  struct Cue {
    Action run;
    bool leavesState = false;
  };
  const Cue& CueOf(const TimelineEvent& event) const {
    return cues[&event - timeline.events.data()];
  }

  Timeline timeline;
  Playhead playhead;
  std::vector<Cue> cues;  // one for each of the timeline's events
  std::vector<std::function<void(float time)>> glides;
  // How often it plays by itself when its panel comes on the stage.
  int playsWhenShown = 0;
};

}  // namespace engine
