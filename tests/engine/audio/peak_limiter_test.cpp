#include "engine/audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/content/audio/music_signal.h"

namespace engine {
namespace {

constexpr int kRate = content::Stereo::kRate;
constexpr double kCeiling = -1.5;
constexpr double kReleaseSeconds = 0.15;

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

double Sine(double hertz, double decibels, double seconds, double phase = 0) {
  return Amplitude(decibels) * std::sin(2 * std::numbers::pi * hertz * seconds + phase);
}

// `seconds` of stereo, each frame made by `left` and `right` of its time.
content::Stereo Sound(double seconds, auto left, auto right) {
  content::Stereo sound;
  for (int frame = 0; frame < static_cast<int>(seconds * kRate); ++frame) {
    const double t = static_cast<double>(frame) / kRate;
    sound.samples.push_back(static_cast<float>(left(t)));
    sound.samples.push_back(static_cast<float>(right(t)));
  }
  return sound;
}

// Through a limiter in pieces of the sizes given, in turn, as the mixer hands them over; with its
// delay taken out again.
content::Stereo Limited(const content::Stereo& in, const std::vector<int>& pieces) {
  PeakLimiter limiter(kCeiling, kReleaseSeconds, kRate);
  std::vector<float> samples = in.samples;
  samples.resize(samples.size() + 2 * PeakLimiter::kDelayFrames);
  std::size_t at = 0;
  for (std::size_t piece = 0; at < samples.size(); ++piece) {
    const std::size_t size =
        std::min<std::size_t>(2 * pieces[piece % pieces.size()], samples.size() - at);
    limiter.Process(std::span(samples).subspan(at, size));
    at += size;
  }
  samples.erase(samples.begin(), samples.begin() + 2 * PeakLimiter::kDelayFrames);
  return {samples};
}

// What the mixer gives, and some that cut frames oddly.
const std::vector<int> kPieces{1024};
const std::vector<int> kOddPieces{1, 7, 333, 1024, 64, 2048};

TEST(PeakLimiterTest, EffectsPilingUpAreHeldUnderTheCeilingSmoothlyAndOnlyWhereTheyPeak) {
  // A quiet bed of music on the left, and over it a second of five effects struck at once, the
  // highest at a quarter of the rate with its peaks between the samples. On the right a constant
  // level, which shows the gain.
  constexpr double kStackFrom = 1;
  constexpr double kStackTo = 2;
  constexpr double kLevel = 0.01;
  const auto left = [](double t) {
    double sample = Sine(220, -20, t) + Sine(3000, -26, t);
    if (t >= kStackFrom && t < kStackTo) {
      // Struck at once, as effects are, and dying away.
      const double envelope = std::min(1.0, (t - kStackFrom) / 0.001) * std::exp(kStackFrom - t);
      for (const double hertz : {500.0, 1000.0, 2000.0, 5000.0})
        sample += envelope * Sine(hertz, -6, t);
      sample += envelope * Sine(kRate / 4.0, -6, t, std::numbers::pi / 4);
    }
    return sample;
  };
  const content::Stereo in = Sound(4, left, [](double) { return kLevel; });
  ASSERT_GT(content::TruePeak(in), 5) << "over full scale";

  const content::Stereo out = Limited(in, kPieces);
  EXPECT_EQ(out.samples, Limited(in, kOddPieces).samples) << "however the stream is cut";
  EXPECT_LT(content::TruePeak(out), kCeiling + 0.1);
  EXPECT_GT(content::TruePeak(out), kCeiling - 0.5) << "held down just as far as it needs";

  std::vector<double> gains;
  for (std::size_t frame = 0; frame < out.Frames(); ++frame) {
    gains.push_back(out.samples[2 * frame + 1] / kLevel);
  }
  double steepest = 0;
  for (std::size_t frame = 1; frame < gains.size(); ++frame) {
    steepest = std::max(steepest, std::abs(gains[frame] - gains[frame - 1]));
  }
  EXPECT_LT(steepest, 1.0 / PeakLimiter::kLookAheadFrames) << "no step in the gain";
  // The bed passes as it is, up to the moment the ramp before the stack begins, and once the gain
  // has come back.
  const auto unchangedUntil = static_cast<std::ptrdiff_t>(
      2 * (kStackFrom * kRate - PeakLimiter::kLookAheadFrames - PeakLimiter::kTapsEachSide));
  const auto unchangedFrom = static_cast<std::ptrdiff_t>(2 * (kStackTo + 1.5) * kRate);
  EXPECT_TRUE(
      std::equal(in.samples.begin(), in.samples.begin() + unchangedUntil, out.samples.begin()));
  EXPECT_TRUE(std::equal(in.samples.begin() + unchangedFrom, in.samples.end(),
                         out.samples.begin() + unchangedFrom));
}

TEST(PeakLimiterTest, APeakBetweenSamplesIsHeldAsWell) {
  // At a quarter of the rate and off the samples' phase, its samples stand 3 dB under its peak and
  // under the ceiling.
  const auto tone = [](double t) { return Sine(kRate / 4.0, 0, t, std::numbers::pi / 4); };
  const content::Stereo in = Sound(0.5, tone, tone);
  ASSERT_LT(*std::ranges::max_element(in.samples), Amplitude(kCeiling));
  EXPECT_LT(content::TruePeak(Limited(in, kPieces)), kCeiling + 0.1);
}

TEST(PeakLimiterTest, AMixThatStaysUnderTheCeilingPassesUnchanged) {
  // Its samples come within half a dB of the ceiling, and its true peak stays under it.
  const auto left = [](double t) { return Sine(997, kCeiling - 0.5, t); };
  const auto right = [](double t) { return Sine(60, -12, t) + Sine(4000, -12, t, 1); };
  const content::Stereo in = Sound(1, left, right);
  EXPECT_EQ(Limited(in, kOddPieces).samples, in.samples);
}

}  // namespace
}  // namespace engine
