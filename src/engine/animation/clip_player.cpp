/*
 * Looks clips up by name, first among those added at run time and then in the clip file, and hands
 * them to ClipDriver to play.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/fields.h"

namespace engine {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
  fields.Inherit<ClipDriver>().Add("animation", &ClipPlayer::animation);
}
REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::AddClip(Animation clip) {
  // Put in front because Find takes the first match, which makes the newest clip of a name win.
  added_.insert(added_.begin(), std::make_shared<Animation>(std::move(clip)));
}

Asset<Animation> ClipPlayer::Find(std::string_view name) const {
  for (const Asset<Animation>& clip : added_) {
    if (clip->name == name) return clip;
  }
  const Clips::State* state = clips ? clips->Find(name) : nullptr;
  return state ? state->clip : nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
  const Asset<Animation> clip = Find(name);
  if (clip) Start(clip);
  return clip != nullptr;
}

void ClipPlayer::OnEnable() {
  // A clip that is already running is not restarted by the default one.
  if (!IsPlaying() && !animation.empty()) Play(animation);
}

void ClipPlayer::CheckContent() const {
  ClipDriver::CheckContent();
  if (!animation.empty() && !Find(animation)) {
    throw std::runtime_error("unknown animation \"" + animation + "\"");
  }
}

}  // namespace engine
