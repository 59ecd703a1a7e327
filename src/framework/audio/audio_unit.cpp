/*
 * Plays one object's sounds through an AudioSource that is fetched or added at the first Play of a
 * clip. A path is loaded through Res, and the unit remembers path and clip so that a repeat can
 * skip the loading. Live units stand in one shared list beside the sound switch: switching reaches
 * existing sources through the list, and later ones read the stored switch.
 */
#include "framework/audio/audio_unit.h"

#include "engine/scene/fields.h"
#include "framework/res/res.h"

namespace quib {
namespace {

struct Units {
  std::vector<Ref<AudioUnit>> live;
  // The player's sound switch, which a unit's first source takes too.
  bool muted = false;
};

std::vector<Ref<AudioUnit>>& AudioUnits() { return Singleton<Units>().live; }

}  // namespace

REGISTER_COMPONENT(AudioUnit);

void AudioUnit::OnCreate() { AudioUnits().emplace_back(this); }

// SetMuteAll calls each listed unit without a null check, so a destroyed one must not stay in the
// list.
void AudioUnit::OnDestroy() { std::erase(AudioUnits(), this); }

void AudioUnit::SetMuteAll(bool mute) {
  Singleton<Units>().muted = mute;
  for (const Ref<AudioUnit>& unit : AudioUnits()) unit->SetMute(mute);
}

void AudioUnit::Preload(Object& target, const std::string& path) {
  target.GetOrAdd<AudioUnit>().Load(path, {});
}

AudioUnit& AudioUnit::Play(Object& target, const Asset<AudioClip>& /*clip*/, bool /*loop*/,
                           float /*volume*/) {
  return target.GetOrAdd<AudioUnit>();
}

Ref<AudioUnit> AudioUnit::Play(Object& target, const std::string& path, bool /*isReset*/,
                               bool /*loop*/, float /*volume*/) {
  return path.empty() ? nullptr : &target.GetOrAdd<AudioUnit>();
}

void AudioUnit::Play(Asset<AudioClip> audioClip, bool loop, float volume) {
  if (!source_) {
    source_ = GetObject().GetOrAdd<AudioSource>();
    // SetMute does nothing without a source, so a switch made before this point takes effect here.
    source_->SetMuted(Singleton<Units>().muted);
  }
  source_->clip = std::move(audioClip);
  source_->loop = loop;
  source_->SetVolume(volume);
  source_->Play();
}

void AudioUnit::Play(const std::string& path, bool isReset, bool loop, float volume) {
  const Action play{this, [=, this] { Play(clip_, isReset, loop, volume); }};
  // Load changes path_ at once but clip_ only when the answer comes. Without the isLoading_ test,
  // asking twice for a new path would act on the former clip.
  if (clip_ && path == path_ && !isLoading_) {
    play();
  } else {
    Load(path, play);
  }
}

void AudioUnit::Play(const Asset<AudioClip>& clip, bool isReset, bool /*loop*/, float /*volume*/) {
  if (clip && isReset && source_ && source_->IsPlaying()) source_->Stop();
}

void AudioUnit::Load(const std::string& path, Action then) {
  if (isLoading_ && path == path_) return;
  path_ = path;
  isLoading_ = true;
  const auto loaded = [this, then = std::move(then)](Asset<AudioClip> clip) {
    // Cleared before the clip is tested, so that a failed load does not block a later request for
    // the same path.
    isLoading_ = false;
    if (!clip) return;
    clip_ = std::move(clip);
    then();
  };
  Res::GetSingleton().LoadAsync<AudioClip>(path, {this, loaded}, Res::GROUP_SOUND);
}

void AudioUnit::Stop() {
  if (source_) source_->Stop();
}

void AudioUnit::Pause() {
  if (source_) source_->Pause();
}

void AudioUnit::Continue() {
  if (source_) source_->Play();
}

void AudioUnit::SetMute(bool mute) {
  if (source_) source_->SetMuted(mute);
}

void AudioUnit::SetPitch(float pitch) {
  if (source_) source_->pitch = pitch;
}

void AudioUnit::SetVolume(float volume, float duration) {
  if (!source_) return;
  // A fade still under way would go on pulling the volume toward its old target.
  changeVolume_.Stop();
  if (duration == 0) {
    source_->SetVolume(volume);
  } else {
    changeVolume_ = StartRoutine(ChangeVolume(Clamp01(volume), Clamp01(duration)));
  }
}

Routine AudioUnit::ChangeVolume(float volume, float fraction) {
  // Closing a fraction of the gap would never quite arrive.
  constexpr float kInaudible = 1e-4f;
  while (source_ && source_->Volume() != volume) {
    const float next = Lerp(source_->Volume(), volume, fraction);
    // From 1 to 0 with fraction 0.5 the volume goes 0.5, 0.25 and so on; the 14th step would leave
    // about 0.00006, so it sets the target itself and the loop's exact comparison can end.
    source_->SetVolume(std::abs(next - volume) < kInaudible ? volume : next);
    co_await NextFrame{};
  }
}

}  // namespace quib
