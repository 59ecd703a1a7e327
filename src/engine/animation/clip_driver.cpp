/*
 * Plays a clip by sorting its tracks into one binding per target path and showing all bindings at
 * the playhead's position. Start fills the bindings and shows the first frame; Advance moves the
 * playhead, shows the result and then calls the methods that the passed events name. Bindings
 * outlive their clip, so that a later one can undo what it left behind.
 */
#include "engine/animation/clip_driver.h"

#include "engine/animation/clip_target.h"
#include "engine/animation/phase_roster.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

bool HasMethod(const Object& object, std::string_view name) {
  const auto components = object.GetAll<Component>();
  return std::any_of(components.begin(), components.end(), [&](const Ref<Component>& component) {
    const ComponentClass* componentClass = ComponentClass::Of(*component);
    return componentClass && componentClass->info().FindMethod(name);
  });
}

}  // namespace

ClipDriver::ClipDriver() = default;
ClipDriver::~ClipDriver() = default;

void ClipDriver::Describe(Fields<ClipDriver>& fields) { fields.Add("clips", &ClipDriver::clips); }

void ClipDriver::OnCreate() { Singleton<PhaseRoster<ClipDriver, Phase::Timelines>>().Join(*this); }

Object* ClipDriver::FindTarget(const std::string& path) const {
  return path.empty() ? &GetObject() : GetObject().FindChild(path).Get();
}

void ClipDriver::Start(Asset<Animation> clip) {
  // Only the tracks go. A target that the new clip does not touch is still shown, with no tracks,
  // and so returns to how it was.
  for (auto& [path, binding] : bindings_) binding.tracks.clear();
  clip_ = std::move(clip);
  for (const AnimationTrack& track : clip_->tracks) {
    Object* object = FindTarget(track.target);
    if (!object) continue;
    Binding& binding = bindings_[track.target];
    // Made once per path: a new ClipTarget would take the values of a running clip for the
    // object's own.
    if (!binding.target) binding.target = std::make_unique<ClipTarget>(*object);
    // Points into the clip, which clip_ keeps alive until the next Start clears these lists.
    binding.tracks.push_back(&track);
  }
  playhead_ = {};
  running_ = true;
  // No earlier time exists, so every field track writes its value.
  Show(-1);
}

void ClipDriver::Show(float previousTime) {
  shownTime_ = playhead_.Position(clip_->timeline);
  for (auto& [path, binding] : bindings_) {
    binding.target->Show(binding.tracks, shownTime_, previousTime);
  }
}

void ClipDriver::Advance(float seconds) {
  if (!running_) return;
  // The copy also keeps the clip alive while its events are gone through.
  const Asset<Animation> clip = clip_;  // An event may start another.
  // Only Start and Advance move the playhead, and both show where it went.
  const float previousTime = shownTime_;
  const auto events = playhead_.Advance(clip->timeline, seconds);
  // Set before the events go out; afterwards it would overwrite the `true` of a Start made by one
  // of them.
  running_ = !playhead_.Finished(clip->timeline);
  Show(previousTime);
  for (const TimelineEvent* event : events) {
    if (!Alive() || clip_ != clip) return;
    for (const Ref<Component>& component : GetObject().GetAll<Component>()) {
      // A method called earlier in this loop may have removed a component that is still in the
      // list.
      if (component) Guarded([&] { CallMethod(*component, event->name); });
    }
  }
}

// Goes through every state, so a bad track or event shows up even in a clip that is seldom played.
void ClipDriver::CheckContent() const {
  if (!clips) return;
  for (const Clips::State& state : clips->states) {
    for (const AnimationTrack& track : state.clip->tracks) {
      const Object* target = FindTarget(track.target);
      if (!target) {
        throw ContentError(track.where,
                           "\"" + GetObject().name + "\" has no child \"" + track.target + "\"");
      }
      ClipTarget::Check(track, *target);
    }
    for (const TimelineEvent& event : state.clip->timeline.events) {
      // One component with the method is enough, but it must be on the driver's own object, not on
      // a track's target.
      if (HasMethod(GetObject(), event.name)) continue;
      throw ContentError(state.clip->where, "no component of \"" + GetObject().name +
                                                "\" has the method \"" + event.name + "\"");
    }
  }
}

}  // namespace engine
