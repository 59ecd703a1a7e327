#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Once the gain has come back this close to 1, it is 1, and the stream passes as it is.
constexpr double kBackCloseEnough = 1e-5;

}  // namespace

PeakLimiter::PeakLimiter(double ceiling, double releaseSeconds, int rate)
    : ceiling_(static_cast<float>(std::pow(10, ceiling / 20))),
      recovery_(static_cast<float>(1 - std::exp(-1 / (releaseSeconds * rate)))),
      delayed_(std::size_t{2} * kDelayFrames),
      lowest_(kLookAheadFrames + 2),
      heldGains_(kLookAheadFrames + 1, 1.0),
      heldSum_(kLookAheadFrames + 1) {
  // A windowed sinc read at a quarter, a half and three quarters of the way to the next sample.
  tapGain_ = 1;
  for (int phase = 0; phase < kPhases; ++phase) {
    float sum = 0;
    for (int tap = 0; tap < kWindow; ++tap) {
      const double t = (phase + 1) / 4.0 - (tap - kTapsEachSide + 1);
      const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kTapsEachSide + 1));
      taps_[phase][tap] = static_cast<float>(sinc * window);
      sum += std::abs(taps_[phase][tap]);
    }
    tapGain_ = std::max(tapGain_, sum);
  }
}

void PeakLimiter::Process(std::span<float> samples) {
  // A few frames at a time: where no point between their samples could reach the ceiling, none
  // need be read, which is most of the time.
  constexpr std::size_t kStretch = 2 * 32;
  for (std::size_t from = 0; from + 1 < samples.size(); from += kStretch) {
    const std::span<float> stretch =
        samples.subspan(from, std::min(kStretch, samples.size() - from));
    float loudest = 0;
    for (const auto& channel : recent_) {
      for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (const float sample : stretch) loudest = std::max(loudest, std::abs(sample));
    const bool under = loudest * tapGain_ < ceiling_;

    for (std::size_t i = 0; i + 1 < stretch.size(); i += 2) {
      for (std::size_t channel = 0; channel < 2; ++channel) {
        recent_[channel][recentAt_] = recent_[channel][recentAt_ + kWindow] = stretch[i + channel];
      }
      recentAt_ = recentAt_ + 1 == kWindow ? 0 : recentAt_ + 1;
      const float peak = under ? 0 : PeakBehind();
      const float gain = GainFor(peak > ceiling_ ? ceiling_ / peak : 1);
      for (std::size_t channel = 0; channel < 2; ++channel) {
        const float in = stretch[i + channel];
        stretch[i + channel] = delayed_[delayedAt_ + channel] * gain;
        delayed_[delayedAt_ + channel] = in;
      }
      delayedAt_ = delayedAt_ + 2 == delayed_.size() ? 0 : delayedAt_ + 2;
      ++frame_;
    }
  }
}

float PeakLimiter::PeakBehind() const {
  float peak = 0;
  for (const auto& channel : recent_) {
    // The oldest of the window is where the next sample goes.
    const float* window = channel.data() + recentAt_;
    peak = std::max(peak, std::abs(window[kTapsEachSide - 1]));
    for (const auto& taps : taps_) {
      float point = 0;
      for (int tap = 0; tap < kWindow; ++tap) point += taps[tap] * window[tap];
      peak = std::max(peak, std::abs(point));
    }
  }
  return peak;
}

float PeakLimiter::GainFor(float needed) {
  // Nothing is needed or held anywhere in the look-ahead, which is most of the time.
  if (needed == 1 && held_ == 1 && heldUnder_ == 0 && lowest_[lowestFirst_].gain == 1) {
    lowest_[lowestFirst_] = {frame_, 1};
    lowestCount_ = 1;
    return 1;
  }

  // The lowest need from here to the end of the look-ahead: each frame stays until a lower need
  // comes after it or it falls out of the look-ahead.
  const std::size_t capacity = lowest_.size();
  while (lowestCount_ > 0 && lowest_[(lowestFirst_ + lowestCount_ - 1) % capacity].gain >= needed) {
    --lowestCount_;
  }
  lowest_[(lowestFirst_ + lowestCount_++) % capacity] = {frame_, needed};
  while (lowest_[lowestFirst_].frame < frame_ - kLookAheadFrames) {
    lowestFirst_ = (lowestFirst_ + 1) % capacity;
    --lowestCount_;
  }

  // Down at once to that need, back slowly; then the mean over the look-ahead, which ramps down to
  // each need by the time its frame leaves.
  double back = held_ + (1 - held_) * recovery_;
  if (back > 1 - kBackCloseEnough) back = 1;
  held_ = std::min<double>(lowest_[lowestFirst_].gain, back);
  const auto heldAt = static_cast<std::size_t>(frame_ % (kLookAheadFrames + 1));
  const double old = heldGains_[heldAt];
  heldGains_[heldAt] = held_;
  heldSum_ += held_ - old;
  heldUnder_ += static_cast<int>(held_ < 1) - static_cast<int>(old < 1);
  if (heldUnder_ == 0) {
    heldSum_ = kLookAheadFrames + 1;
    return 1;
  }
  return static_cast<float>(heldSum_ / (kLookAheadFrames + 1));
}

}  // namespace engine
