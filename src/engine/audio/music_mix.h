#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// The mix is 16-bit stereo at this rate, whatever the device.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixSpeakers = 2;

// What mixing has cost so far: processor time against the sound it made.
struct MixCost {
  double processorSeconds = 0;
  double soundSeconds = 0;
};

// The music of the mix: tracks decoded a little at a time on the mixer's thread as they are
// heard, so that a long piece costs no more memory than its file. A track fades in, out and from
// one volume to another over its own fade time, so that a piece ending and the next beginning
// cross-fade. It hooks itself into the opened mixer for as long as it exists.
class MusicMix {
 public:
  struct Track;

  MusicMix();
  MusicMix(const MusicMix&) = delete;
  MusicMix& operator=(const MusicMix&) = delete;
  ~MusicMix();

  // Null when the clip cannot be decoded.
  std::shared_ptr<Track> Start(Asset<AudioClip> clip, bool loop, float volume, float fadeSeconds);
  void SetVolume(Track& track, float volume);
  void SetPaused(Track& track, bool paused);
  // Fades it out, after which it is dropped.
  void Release(Track& track);
  bool Over(const Track& track);

  MixCost Cost() const;

  // The mixer's two calls, on its thread: the music goes first and every other sound after it.
  void MixMusic(std::int16_t* out, int frames);
  void MixEnded();

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<Track>> tracks_;
  std::vector<std::int16_t> decoded_;
  std::int64_t mixStartedAt_ = 0;
  std::atomic<std::int64_t> mixNanoseconds_ = 0;
  std::atomic<std::int64_t> mixedFrames_ = 0;
};

}  // namespace engine
