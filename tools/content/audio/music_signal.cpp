#include "tools/content/audio/music_signal.h"

#include "tools/content/audio/music_filters.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace content {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kShortTermSeconds = 3;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;
// Where a K-weighted mean square of 1 stands on the loudness scale.
constexpr double kLoudnessOffset = -0.691;

// The two stages of the K filter, a shelf that lifts the highs by 4 dB and a high pass at 38 Hz,
// made for our sample rate from their analogue forms.
std::pair<Biquad, Biquad> KFilter() {
  const double rate = Stereo::kRate;
  double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  double q = 0.7071752369554196;
  const double vh = std::pow(10, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                     (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / q + k * k) / a0};
  k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return {shelf, highPass};
}

// The K-weighted power of each frame, both channels added. The filters first run once through the
// loop, so that its start hears its end.
std::vector<double> WeightedPower(const Stereo& loop) {
  const size_t frames = loop.Frames();
  std::vector<double> power(frames);
  for (int channel = 0; channel < 2; ++channel) {
    auto [shelf, highPass] = KFilter();
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < frames; ++i) {
        const double y = highPass(shelf(loop.samples[2 * i + channel]));
        if (pass == 1) power[i] += y * y;
      }
    }
  }
  return power;
}

// The mean power of `length` frames from `start`, running on across the loop's end.
double MeanPower(const std::vector<double>& power, size_t start, size_t length) {
  double sum = 0;
  for (size_t i = 0; i < length; ++i) sum += power[(start + i) % power.size()];
  return sum / static_cast<double>(length);
}

double Loudness(double meanPower) { return kLoudnessOffset + 10 * std::log10(meanPower + 1e-30); }

// Four times as finely: three points between each two samples, from a windowed sinc.
constexpr int kOversampling = 4;
constexpr int kTapsEachSide = 12;

std::vector<double> InterpolationTaps() {
  std::vector<double> taps;
  for (int phase = 1; phase < kOversampling; ++phase) {
    for (int tap = -kTapsEachSide + 1; tap <= kTapsEachSide; ++tap) {
      const double t = static_cast<double>(phase) / kOversampling - tap;
      const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kTapsEachSide + 1));
      taps.push_back(sinc * window);
    }
  }
  return taps;
}

// The highest magnitude of each frame and of the points between it and the next, either channel.
std::vector<float> FramePeaks(const Stereo& loop) {
  static const std::vector<double> taps = InterpolationTaps();
  const size_t frames = loop.Frames();
  std::vector<float> peaks(frames);
  for (int channel = 0; channel < 2; ++channel) {
    // The channel with the loop's end before its start and its start after its end.
    std::vector<double> padded(frames + 2 * kTapsEachSide);
    for (size_t i = 0; i < padded.size(); ++i) {
      padded[i] =
          loop.samples[2 * ((i + frames * kTapsEachSide - kTapsEachSide) % frames) + channel];
    }
    for (size_t i = kTapsEachSide; i < kTapsEachSide + frames; ++i) {
      float& peak = peaks[i - kTapsEachSide];
      peak = std::max(peak, static_cast<float>(std::abs(padded[i])));
      const double* tap = taps.data();
      for (int phase = 1; phase < kOversampling; ++phase) {
        double value = 0;
        for (size_t at = i - kTapsEachSide + 1; at <= i + kTapsEachSide; ++at)
          value += *tap++ * padded[at];
        peak = std::max(peak, static_cast<float>(std::abs(value)));
      }
    }
  }
  return peaks;
}

}  // namespace

Stereo FoldLoop(const Stereo& rendering, size_t frames) {
  Stereo loop{std::vector<float>(2 * frames)};
  for (size_t i = 0; i < rendering.samples.size(); ++i) {
    loop.samples[i % loop.samples.size()] += rendering.samples[i];
  }
  return loop;
}

double IntegratedLoudness(const Stereo& loop) {
  const std::vector<double> power = WeightedPower(loop);
  const auto block = static_cast<size_t>(kBlockSeconds * Stereo::kRate);
  const auto step = static_cast<size_t>(kBlockStepSeconds * Stereo::kRate);
  std::vector<double> blocks;
  for (size_t start = 0; start < power.size(); start += step) {
    const double mean = MeanPower(power, start, block);
    if (Loudness(mean) > kAbsoluteGate) blocks.push_back(mean);
  }
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (const double mean : blocks) {
      if (Loudness(mean) > gate) {
        sum += mean;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
  };
  return Loudness(gatedMean(Loudness(gatedMean(kAbsoluteGate)) + kRelativeGate));
}

double ShortTermLoudness(const Stereo& loop, size_t centre) {
  const std::vector<double> power = WeightedPower(loop);
  const auto length = static_cast<size_t>(kShortTermSeconds * Stereo::kRate);
  return Loudness(MeanPower(power, centre + power.size() - length / 2, length));
}

std::vector<double> ShortTermLoudnesses(const Stereo& loop, double stepSeconds) {
  const std::vector<double> power = WeightedPower(loop);
  const auto length = static_cast<size_t>(kShortTermSeconds * Stereo::kRate);
  const auto step = std::max<size_t>(1, static_cast<size_t>(stepSeconds * Stereo::kRate));
  std::vector<double> loudnesses;
  if (power.empty()) return loudnesses;
  // A running sum over the window, which starts half a window before each centre.
  double sum = 0;
  for (size_t i = 0; i < length; ++i)
    sum += power[(power.size() * 2 - length / 2 + i) % power.size()];
  size_t start = power.size() * 2 - length / 2;
  for (size_t centre = 0; centre < power.size(); centre += step) {
    loudnesses.push_back(Loudness(sum / static_cast<double>(length)));
    for (size_t i = 0; i < step; ++i, ++start) {
      sum += power[(start + length) % power.size()] - power[start % power.size()];
    }
  }
  return loudnesses;
}

double TruePeak(const Stereo& loop) {
  const std::vector<float> peaks = FramePeaks(loop);
  const float peak = peaks.empty() ? 0 : *std::ranges::max_element(peaks);
  return 20 * std::log10(peak + 1e-30);
}

void Amplify(Stereo& sound, double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20));
  for (float& sample : sound.samples) sample *= gain;
}

void MonoBass(Stereo& loop, double hertz) {
  const size_t frames = loop.Frames();
  std::vector<double> side(frames);
  for (size_t i = 0; i < frames; ++i) side[i] = (loop.samples[2 * i] - loop.samples[2 * i + 1]) / 2;
  // Two Butterworth stages: a steep slope, so that the stereo above is left alone.
  for (int stage = 0; stage < 2; ++stage)
    FilterLoop(side, HighPass(hertz, std::numbers::sqrt2 / 2));
  for (size_t i = 0; i < frames; ++i) {
    const double mid = (loop.samples[2 * i] + loop.samples[2 * i + 1]) / 2;
    loop.samples[2 * i] = static_cast<float>(mid + side[i]);
    loop.samples[2 * i + 1] = static_cast<float>(mid - side[i]);
  }
}

void ShelveBass(Stereo& loop, double hertz, double decibels) {
  const size_t frames = loop.Frames();
  for (int channel = 0; channel < 2; ++channel) {
    std::vector<double> signal(frames);
    for (size_t i = 0; i < frames; ++i) signal[i] = loop.samples[2 * i + channel];
    FilterLoop(signal, LowShelf(hertz, decibels));
    for (size_t i = 0; i < frames; ++i)
      loop.samples[2 * i + channel] = static_cast<float>(signal[i]);
  }
}

double LimitPeaks(Stereo& loop, double ceiling) {
  // The gain is down before a peak arrives, and comes back unheard.
  constexpr double kLookAheadSeconds = 0.005;
  constexpr double kReleaseSeconds = 0.15;
  const std::vector<float> peaks = FramePeaks(loop);
  const size_t frames = peaks.size();
  if (frames == 0) return 0;
  const double most = std::pow(10, ceiling / 20);
  std::vector<double> needed(frames);
  for (size_t i = 0; i < frames; ++i) needed[i] = std::min(1.0, most / (peaks[i] + 1e-30));

  // The lowest gain that the frames within the look-ahead need, from each frame on.
  const auto ahead = static_cast<size_t>(kLookAheadSeconds * Stereo::kRate);
  std::vector<double> lowest(frames);
  std::deque<size_t> window;
  for (size_t j = frames + ahead; j-- > 0;) {
    const double gain = needed[j % frames];
    while (!window.empty() && needed[window.back() % frames] >= gain) window.pop_back();
    window.push_back(j);
    while (window.front() > j + ahead) window.pop_front();
    if (j < frames) lowest[j] = needed[window.front() % frames];
  }

  // The recovery, then a mean over the look-ahead, which reaches each peak's gain by the peak.
  const double recovery = 1 - std::exp(-1 / (kReleaseSeconds * Stereo::kRate));
  double held = 1;
  for (int pass = 0; pass < 2; ++pass) {
    for (double& gain : lowest) {
      held = std::min(gain, held + (1 - held) * recovery);
      if (pass == 1) gain = held;
    }
  }
  const auto before = [&](size_t i, size_t by) {
    return lowest[(i + frames - by % frames) % frames];
  };
  double sum = 0;
  for (size_t by = 1; by <= ahead + 1; ++by) sum += before(0, by);
  std::vector<double> mean(frames);
  for (size_t i = 0; i < frames; ++i) {
    sum += lowest[i] - before(i, ahead + 1);
    mean[i] = sum / static_cast<double>(ahead + 1);
  }
  double deepest = 1;
  for (size_t i = 0; i < frames; ++i) {
    deepest = std::min(deepest, mean[i]);
    loop.samples[2 * i] *= static_cast<float>(mean[i]);
    loop.samples[2 * i + 1] *= static_cast<float>(mean[i]);
  }
  return -20 * std::log10(deepest);
}

}  // namespace content
