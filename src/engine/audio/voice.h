#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct AudioClip;
class AudioDevice;

// One clip sounding once, for as long as this object exists. The first voice opens the audio
// device. Without a device, or with a clip that cannot be decoded, it warns and is over at once.
class Voice {
 public:
  // `pitch` is the playing speed; `volume` goes from 0 to 1.
  Voice(const AudioClip& clip, bool loop, float pitch, float volume);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  bool Over() const;
  void SetVolume(float volume);
  void SetPaused(bool paused);

 private:
  std::shared_ptr<AudioDevice> device_;
  std::vector<std::int16_t> samples_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
};

}  // namespace engine
