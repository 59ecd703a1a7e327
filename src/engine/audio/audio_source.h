#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class Voice;

// Scales the volume of all sources that play through it.
struct MixerGroup {
  float volume = 1;
};

// Plays one clip at a time, and one-shots over it. It falls silent when disabled.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  static void Describe(Fields<AudioSource>& fields);

  // Starts `clip` from its beginning, or goes on after Pause.
  void Play();
  // A clip already started in this frame, or sounding three times already, is not started again.
  // Gives the seconds it will sound, 0 when it does not.
  double PlayOnce(const AudioClip& oneShot, float volumeScale = 1, float pitchScale = 1);
  void Pause();
  void Stop();
  bool IsPlaying() const;
  bool Paused() const { return paused_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);
  const std::shared_ptr<const MixerGroup>& Group() const { return group_; }
  void SetGroup(std::shared_ptr<const MixerGroup> group);

  // These count from the next start.
  Asset<AudioClip> clip;
  bool loop = false;
  float pitch = 1;
  // The clip is decoded as it plays, at its own pitch, and fades in, out and between volumes over
  // `fadeSeconds`: for music.
  bool streamed = false;
  float fadeSeconds = 0;

  void OnDisable() override { Stop(); }

 private:
  struct Sound {
    std::unique_ptr<Voice> voice;
    float volumeScale = 1;
    bool oneShot = false;
    const AudioClip* clip = nullptr;
    std::int64_t frame = 0;
  };

  Voice* Start(const AudioClip& started, float volumeScale, float pitchScale, bool oneShot);
  void SetPaused(bool paused);
  float Loudness() const;
  void ApplyVolume();

  std::vector<Sound> sounds_;
  std::shared_ptr<const MixerGroup> group_;
  float volume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace engine
