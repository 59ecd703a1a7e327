#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Holds a stereo stream's peaks under a ceiling, between its samples as well as at them. It hears
// each frame a few milliseconds before it lets it out: ahead of a peak that would stand above the
// ceiling, the gain falls along a smooth ramp to just what that peak needs, and after it the gain
// comes back over a fraction of a second. A stream that stays under the ceiling comes out as it
// went in, only later.
class PeakLimiter {
 public:
  // The gain falls over 5 ms before a peak.
  static constexpr int kLookAheadFrames = 220;
  // The points between two samples are read from this many samples on either side of them.
  static constexpr int kTapsEachSide = 12;
  // Each frame comes out this many frames after it went in.
  static constexpr int kDelayFrames = kLookAheadFrames + kTapsEachSide;

  // `ceiling` in dB under full scale; `releaseSeconds`, how long the gain takes to come most of the
  // way back.
  PeakLimiter(double ceiling, double releaseSeconds, int rate);

  // Interleaved left and right samples, full scale at ±1, replaced by the frames that went in
  // `kDelayFrames` earlier, held under the ceiling; silence before the first.
  void Process(std::span<float> samples);

 private:
  static constexpr int kPhases = 3;
  static constexpr int kWindow = 2 * kTapsEachSide;

  // The highest magnitude at the frame `kTapsEachSide` back and between it and the next.
  float PeakBehind() const;
  // The gain for the frame leaving now, given what the frame read last needs.
  float GainFor(float needed);

  float ceiling_;
  float recovery_;
  // The sum of the magnitudes of each phase's taps, the most by which a point between samples
  // can stand above the samples around it.
  float tapGain_ = 0;
  std::array<std::array<float, kWindow>, kPhases> taps_{};

  std::int64_t frame_ = 0;
  // The last `kWindow` samples of each channel, written twice so that each window lies in one run,
  // and where the next goes.
  std::array<std::array<float, 2 * kWindow>, 2> recent_{};
  std::size_t recentAt_ = 0;
  // The frames on their way out, and the oldest of them.
  std::vector<float> delayed_;
  std::size_t delayedAt_ = 0;

  // The gains the frames within the look-ahead need, lowest first, each from its frame on.
  struct Need {
    std::int64_t frame;
    float gain;
  };
  std::vector<Need> lowest_;
  std::size_t lowestFirst_ = 0;
  std::size_t lowestCount_ = 0;
  // In double, so that coming back slowly does not stall short of 1.
  double held_ = 1;
  // The held gains of the last `kLookAheadFrames + 1` frames, their sum and how many are under 1.
  std::vector<double> heldGains_;
  double heldSum_ = 0;
  int heldUnder_ = 0;
};

}  // namespace engine
