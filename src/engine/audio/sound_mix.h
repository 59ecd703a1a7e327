#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/peak_limiter.h"

namespace engine {

// The mix is 16-bit stereo at this rate, whatever the device.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixSpeakers = 2;
// The highest the mix goes, between samples as well as at them, in dB under full scale: a
// little under -1 dBTP, for the rounding and for what a finer reading than the limiter's finds.
inline constexpr double kMixCeiling = -1.5;

// What mixing has cost so far: processor time against the sound it made.
struct MixCost {
  double processorSeconds = 0;
  double soundSeconds = 0;
};

// The mix: music decoded a little at a time on the mixer's thread as it is heard, so that a long
// piece costs no more memory than its file, and effects decoded whole beforehand. A track fades
// in, out and from one volume to another over its own fade time, so that a piece ending and the
// next beginning cross-fade. The tracks are added without clipping and the sum is held under
// `kMixCeiling` by a limiter, so that where effects pile up the mix gives way smoothly instead of
// clipping. It hooks itself into the opened mixer for as long as it exists.
class SoundMix {
 public:
  struct Track;
  static constexpr std::size_t kMostTracks = 32;

  SoundMix();
  SoundMix(const SoundMix&) = delete;
  SoundMix& operator=(const SoundMix&) = delete;
  ~SoundMix();

  // Null when the clip cannot be decoded.
  std::shared_ptr<Track> Start(Asset<AudioClip> clip, bool loop, float volume, float fadeSeconds);
  // Frames already decoded, sounding at once; null when `kMostTracks` are sounding already.
  std::shared_ptr<Track> Start(std::shared_ptr<const std::vector<std::int16_t>> frames, bool loop,
                               float volume);
  void SetVolume(Track& track, float volume);
  void SetPaused(Track& track, bool paused);
  // Fades it out, after which it is dropped.
  void Release(Track& track);
  bool Over(const Track& track);

  MixCost Cost() const;

  // The mixer's two calls, on its thread: the whole mix is made in the first.
  void Mix(std::int16_t* out, int frames);
  void MixEnded();

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<Track>> tracks_;
  std::vector<std::int16_t> decoded_;
  std::vector<float> sum_;
  PeakLimiter limiter_;
  std::int64_t mixStartedAt_ = 0;
  std::atomic<std::int64_t> mixNanoseconds_ = 0;
  std::atomic<std::int64_t> mixedFrames_ = 0;
};

}  // namespace engine
