#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mix.h"

namespace engine {

class AudioDevice;

// One clip sounding once, for as long as this object exists. The first voice opens the audio
// device. Without a device, or with a clip that cannot be decoded, it warns and is over at once.
class Voice {
 public:
  // Decoded whole, the first time only. `pitch` is the playing speed; `volume` goes from 0 to 1.
  Voice(const AudioClip& clip, bool loop, float pitch, float volume);
  // Decoded as it plays: it fades in, from volume to volume and, once this object is gone, out
  // over `fadeSeconds`.
  Voice(Asset<AudioClip> clip, bool loop, float volume, float fadeSeconds);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  bool Over() const;
  void SetVolume(float volume);
  void SetPaused(bool paused);
  // The clip's length at its pitch.
  double Seconds() const;

  // What the mix has cost since the device opened; nothing without a device.
  static MixCost Cost();

 private:
  std::shared_ptr<AudioDevice> device_;
  std::shared_ptr<const std::vector<std::int16_t>> samples_;
  // What a volume is multiplied by in the mix.
  float scale_ = 1;
  std::shared_ptr<SoundMix::Track> track_;
};

}  // namespace engine
