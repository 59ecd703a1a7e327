/*
 * Plays a choreography by moving its playhead along the timeline, running the cue of each event
 * passed and then posing the result. Update spends frame time on the delay first and on the
 * timeline after that. The methods share playsLeft_, where zero means idle and a negative count
 * never runs down.
 */
#include "engine/widgets/transition.h"

#include "engine/core/engine.h"
#include "engine/widgets/choreography.h"

namespace engine {

Transition::Transition(std::string name, std::unique_ptr<Choreography> choreography)
    : name_(std::move(name)), choreography_(std::move(choreography)) {}

Transition::~Transition() = default;

void Transition::Play(int times, float delay, Action completion) {
  playsLeft_ = times == 0 ? 1 : times;
  delay_ = delay;
  completion_ = std::move(completion);
  choreography_->playhead = {};
  if (delay <= 0) Advance(0);
}

void Transition::Stop() {
  completion_ = nullptr;
  if (std::exchange(playsLeft_, 0) == 0 || delay_ > 0) return;
  Choreography& steps = *choreography_;
  for (const TimelineEvent* event : steps.playhead.Advance(steps.timeline, steps.timeline.length)) {
    // Cues that leave no state behind are passed over when jumping to the end.
    if (steps.CueOf(*event).leavesState) steps.CueOf(*event).run();
  }
  steps.Pose();
}

void Transition::Advance(float seconds) {
  Choreography& steps = *choreography_;
  for (const TimelineEvent* event : steps.playhead.Advance(steps.timeline, seconds)) {
    steps.CueOf(*event).run();
  }
  steps.Pose();
}

void Transition::Update() {
  if (!Playing()) return;
  // With 0.01 s of delay left and a frame of 0.016 s, the timeline gets the remaining 0.006 s.
  const float seconds = Time().delta - std::max(delay_, 0.0f);
  delay_ = std::max(delay_ - Time().delta, 0.0f);
  if (seconds < 0) return;

  Advance(seconds);
  Choreography& steps = *choreography_;
  // A cue may have stopped this transition, so Playing is asked again.
  if (!Playing() || !steps.playhead.Finished(steps.timeline)) return;
  if (playsLeft_ > 0 && --playsLeft_ == 0) {
    // Emptied before the call, so that the completion can call Play with a new one.
    std::exchange(completion_, nullptr)();
    return;
  }
  // Time past the end goes to the next round: 1.02 s into a 1 s timeline restarts at 0.02 s.
  const float intoNext = steps.playhead.Elapsed() - steps.timeline.length;
  steps.playhead = {};
  Advance(Clamp(intoNext, 0.0f, steps.timeline.length));
}

void Transition::StageChanged(bool onStage) {
  if (onStage && choreography_->playsWhenShown != 0) Play(choreography_->playsWhenShown, 0);
}

void Transition::Retire() {
  playsLeft_ = 0;
  completion_ = nullptr;
  MarkDestroyed();
}

}  // namespace engine
