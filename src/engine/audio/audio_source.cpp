/*
 * Turns requests to play into voices and keeps each one with the volume scale, clip and frame it
 * began with. Play and PlayOnce both go through Start, which first drops the voices that are over.
 * A change of volume, mute or group is worked out anew for all sounds held, and Pause and Stop act
 * on one-shots as well.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/voice.h"
#include "engine/scene/fields.h"

namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip)
      .Add("loop", &AudioSource::loop)
      .Add("pitch", &AudioSource::pitch)
      .Add("volume", &AudioSource::volume_, &AudioSource::ApplyVolume)
      .Add("muted", &AudioSource::muted_, &AudioSource::ApplyVolume);
}
REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
  // Read before SetPaused clears it: after a Pause, Play only lets the held sounds go on.
  const bool resumes = paused_;
  SetPaused(false);
  if (resumes) return;
  // What played is let go only once the new clip sounds, so that the mixer never fades the one
  // out before the other has begun to fade in: that would leave a dip between them.
  const auto playing = std::ranges::partition(sounds_, &Sound::oneShot);
  std::vector<Sound> letGo(std::make_move_iterator(playing.begin()),
                           std::make_move_iterator(playing.end()));
  // The moved-out sounds leave the list before Start adds to it; their voices live in `letGo`
  // until this method returns.
  sounds_.erase(playing.begin(), playing.end());
  if (clip) Start(*clip, 1, 1, false);
}

double AudioSource::PlayOnce(const AudioClip& oneShot, float volumeScale, float pitchScale) {
  constexpr int kMostOfOneClip = 3;
  // Voices that are over must not count toward the limit below.
  std::erase_if(sounds_, [](const Sound& sound) { return sound.voice->Over(); });
  const std::int64_t frame = Time().frame;
  int sounding = 0;
  for (const Sound& sound : sounds_) {
    if (sound.clip != &oneShot) continue;
    if (sound.frame == frame) return 0;
    ++sounding;
  }
  if (sounding >= kMostOfOneClip) return 0;
  const Voice* voice = Start(oneShot, volumeScale, pitchScale, true);
  // Start gives null while the component is not live, and a voice may be over at once; both count
  // as not sounding.
  return voice && !voice->Over() ? voice->Seconds() : 0;
}

Voice* AudioSource::Start(const AudioClip& started, float volumeScale, float pitchScale,
                          bool oneShot) {
  if (!Live()) return nullptr;
  std::erase_if(sounds_, [](const Sound& sound) { return sound.voice->Over(); });
  const float loudness = Loudness() * volumeScale;
  // A streamed voice shares ownership of `clip`, which is what Play passes as `started`. One-shots
  // neither stream nor loop.
  auto voice = streamed && !oneShot ? std::make_unique<Voice>(clip, loop, loudness, fadeSeconds)
                                    : std::make_unique<Voice>(started, loop && !oneShot,
                                                              pitch * pitchScale, loudness);
  // The voice is on the heap, so the pointer holds when `sounds_` grows, until its sound is
  // erased. The clip's address is only compared, never followed.
  return sounds_.emplace_back(std::move(voice), volumeScale, oneShot, &started, Time().frame)
      .voice.get();
}

void AudioSource::Pause() {
  // With nothing sounding the flag stays off, or the next Play would resume nothing instead of
  // starting the clip.
  if (IsPlaying()) SetPaused(true);
}

void AudioSource::SetPaused(bool paused) {
  paused_ = paused;
  for (const Sound& sound : sounds_) sound.voice->SetPaused(paused);
}

void AudioSource::Stop() {
  sounds_.clear();
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  return !paused_ && std::any_of(sounds_.begin(), sounds_.end(),
                                 [](const Sound& sound) { return !sound.voice->Over(); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

void AudioSource::SetGroup(std::shared_ptr<const MixerGroup> group) {
  group_ = std::move(group);
  ApplyVolume();
}

// A volume of 0.5 in a group at 0.8 gives 0.4; a one-shot scaled by 0.5 then sounds at 0.2.
float AudioSource::Loudness() const { return muted_ ? 0 : volume_ * (group_ ? group_->volume : 1); }

void AudioSource::ApplyVolume() {
  for (const Sound& sound : sounds_) sound.voice->SetVolume(Loudness() * sound.volumeScale);
}

}  // namespace engine
