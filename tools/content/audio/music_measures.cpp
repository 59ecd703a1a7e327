/*
 * Reduces finished stereo sound to a few figures about loudness, bass, the loop's seam and octave
 * bands. Each public function reads the sound unchanged, draws vectors of doubles from it and
 * condenses them with the helpers at the top. Filtered measures go through FilterLoop, so the
 * sound counts as a loop whose start hears its end. The search for repeats correlates a coarse
 * copy through an FFT. No state outlives a call.
 */
#include "tools/content/audio/music_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "tools/content/audio/music_filters.h"
#include "tools/content/audio/music_signal.h"

namespace content {
namespace {

// Correlations are taken at a quarter of the rate: enough for what makes a passage itself.
constexpr size_t kDecimation = 4;

// Takes a copy because nth_element reorders it. The rank is cut to a whole index without
// interpolation: 0.95 among 11 values is 9.5, so index 9. An empty list gives minus infinity.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return -std::numeric_limits<double>::infinity();
  const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(at));
  return values[at];
}

std::vector<double> Channel(const Stereo& sound, int channel) {
  std::vector<double> signal(sound.Frames());
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = sound.samples[2 * i + channel];
  return signal;
}

// Two Butterworth stages, as a crossover would split the sound.
std::vector<double> Below(std::vector<double> signal, double hertz) {
  // Each stage gets a fresh filter, so no state carries over from the one before. Each takes off 3
  // dB at `hertz`, 6 dB together.
  for (int stage = 0; stage < 2; ++stage)
    FilterLoop(signal, LowPass(hertz, std::numbers::sqrt2 / 2));
  return signal;
}

double Power(const std::vector<double>& signal) {
  double sum = 0;
  for (const double x : signal) sum += x * x;
  return sum;
}

// For ratios of power, hence 10 and not 20. The tiny addend keeps the logarithm finite: a ratio of
// 0 reads -300 dB.
double Decibels(double ratio) { return 10 * std::log10(ratio + 1e-30); }

// Works in place and needs a length that is a power of two. The inverse is not divided by the
// length; the caller does that.
void Fft(std::vector<std::complex<double>>& data, bool inverse) {
  const size_t n = data.size();
  // Puts the data in bit-reversed order, `j` counting from the top bit down: of 8 points, 1 swaps
  // with 4 and 3 with 6. Testing i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (size_t length = 2; length <= n; length <<= 1) {
    const double angle = 2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
    const std::complex<double> turn(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += length) {
      std::complex<double> w(1);
      for (size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> a = data[start + k];
        const std::complex<double> b = data[start + k + length / 2] * w;
        data[start + k] = a + b;
        data[start + k + length / 2] = a - b;
      }
    }
  }
}

// The loop as one channel at a quarter of the rate, each point the mean of four frames.
std::vector<double> Coarse(const Stereo& loop) {
  std::vector<double> coarse(loop.Frames() / kDecimation);
  for (size_t i = 0; i < coarse.size(); ++i) {
    for (size_t k = 0; k < kDecimation; ++k) {
      const size_t frame = i * kDecimation + k;
      coarse[i] += loop.samples[2 * frame] + loop.samples[2 * frame + 1];
    }
  }
  return coarse;
}

// The best normalised correlation of `pattern` with any stretch of `field` of its length.
SeamRepeat BestMatch(const std::vector<double>& pattern, const std::vector<double>& field) {
  SeamRepeat best;
  if (pattern.empty() || field.size() < pattern.size()) return best;
  // The transform correlates in a circle, so zeros pad it to keep wrapped products out of the lags
  // read below: a field of 10 and a pattern of 4 take 16 points, and lags 0 to 6 are read.
  size_t size = 1;
  while (size < field.size() + pattern.size()) size <<= 1;
  std::vector<std::complex<double>> f(size), p(size);
  std::ranges::copy(field, f.begin());
  std::ranges::copy(pattern, p.begin());
  Fft(f, false);
  Fft(p, false);
  for (size_t i = 0; i < size; ++i) f[i] *= std::conj(p[i]);
  Fft(f, true);
  const double patternNorm = std::sqrt(Power(pattern));
  double energy = 0;
  for (size_t i = 0; i < pattern.size(); ++i) energy += field[i] * field[i];
  for (size_t lag = 0; lag + pattern.size() <= field.size(); ++lag) {
    if (lag > 0) {
      // Slides the window's energy on by one point instead of summing it afresh. Rounding can
      // leave it just under zero, hence the clamp before the square root.
      energy += field[lag + pattern.size() - 1] * field[lag + pattern.size() - 1] -
                field[lag - 1] * field[lag - 1];
    }
    const double norm = patternNorm * std::sqrt(std::max(energy, 0.0));
    const double score = norm > 0 ? f[lag].real() / static_cast<double>(size) / norm : 0;
    if (score > best.score) best = {score, static_cast<double>(lag)};
  }
  return best;
}

}  // namespace

double LoudnessRange(const Stereo& sound) {
  const std::vector<double> shortTerm = ShortTermLoudnesses(sound, 1);
  double sum = 0;
  size_t count = 0;
  for (const double loudness : shortTerm) {
    if (loudness > -70) {
      sum += std::pow(10, loudness / 10);
      ++count;
    }
  }
  if (count == 0) return 0;
  // The mean is of powers, not of decibels: passages at -10 and -40 average about -13, so the gate
  // is -33 and the quieter one drops out.
  const double gate = 10 * std::log10(sum / static_cast<double>(count)) - 20;
  std::vector<double> gated;
  for (const double loudness : shortTerm) {
    if (loudness > gate && loudness > -70) gated.push_back(loudness);
  }
  return Percentile(gated, 0.95) - Percentile(gated, 0.1);
}

double ShareBelow(const Stereo& sound, double hertz) {
  double low = 0, whole = 0;
  for (int channel = 0; channel < 2; ++channel) {
    const std::vector<double> signal = Channel(sound, channel);
    whole += Power(signal);
    low += Power(Below(signal, hertz));
  }
  return Decibels(low / whole);
}

double MonoLossBelow(const Stereo& sound, double hertz) {
  const std::vector<double> left = Below(Channel(sound, 0), hertz);
  const std::vector<double> right = Below(Channel(sound, 1), hertz);
  double summed = 0;
  for (size_t i = 0; i < left.size(); ++i)
    summed += (left[i] + right[i]) * (left[i] + right[i]) / 4;
  // Identical channels give a ratio of 1, so 0 dB; unrelated ones of equal power keep half, so 3
  // dB.
  return -Decibels(summed / ((Power(left) + Power(right)) / 2));
}

double SeamStep(const Stereo& loop) {
  const size_t frames = loop.Frames();
  if (frames < 2) return 0;
  std::vector<double> steps;
  double seam = 0;
  for (int channel = 0; channel < 2; ++channel) {
    for (size_t i = 0; i + 1 < frames; ++i) {
      steps.push_back(
          std::abs(loop.samples[2 * (i + 1) + channel] - loop.samples[2 * i + channel]));
    }
    seam = std::max<double>(
        seam, std::abs(loop.samples[channel] - loop.samples[2 * (frames - 1) + channel]));
  }
  const double usual = Percentile(std::move(steps), 0.999);
  return usual > 0 ? seam / usual : 0;
}

SeamRepeats RepeatAcrossSeam(const Stereo& loop, double seconds, double within) {
  const std::vector<double> coarse = Coarse(loop);
  const double rate = static_cast<double>(Stereo::kRate) / kDecimation;
  // At most half the loop, with `range` at most the rest, so that a pattern never overlaps the
  // field it is sought in and cannot match itself.
  const auto length = std::min(coarse.size() / 2, static_cast<size_t>(seconds * rate));
  const auto range = std::min(coarse.size() - length, static_cast<size_t>(within * rate));
  const auto slice = [&](size_t from, size_t count) {
    return std::vector<double>(coarse.begin() + static_cast<std::ptrdiff_t>(from),
                               coarse.begin() + static_cast<std::ptrdiff_t>(from + count));
  };
  SeamRepeats repeats{BestMatch(slice(coarse.size() - length, length), slice(0, range)),
                      BestMatch(slice(0, length), slice(coarse.size() - range, range))};
  // BestMatch counts from the start of its field, which here begins `range` points before the
  // loop's end. The offset is in points, so it is added before the division into seconds.
  repeats.opening.at += static_cast<double>(coarse.size() - range);
  repeats.ending.at /= rate;
  repeats.opening.at /= rate;
  return repeats;
}

std::vector<BandLevel> OctaveBandLevels(const Stereo& sound, double blockSeconds) {
  std::vector<double> mono(sound.Frames());
  for (size_t i = 0; i < mono.size(); ++i)
    mono[i] = (sound.samples[2 * i] + sound.samples[2 * i + 1]) / 2;
  const auto block = std::max<size_t>(1, static_cast<size_t>(blockSeconds * Stereo::kRate));
  std::vector<BandLevel> levels;
  for (const double hertz : kOctaveBands) {
    std::vector<double> band = mono;
    for (int stage = 0; stage < 2; ++stage) FilterLoop(band, BandPass(hertz, std::numbers::sqrt2));
    std::vector<double> blocks;
    // Only whole blocks count. A sound shorter than one block leaves none, and both levels are
    // then minus infinity.
    for (size_t start = 0; start + block <= band.size(); start += block) {
      double sum = 0;
      for (size_t i = start; i < start + block; ++i) sum += band[i] * band[i];
      // A full-scale sine has a mean square of one half.
      blocks.push_back(Decibels(2 * sum / static_cast<double>(block)));
    }
    levels.push_back({hertz, Percentile(blocks, 0.5), Percentile(blocks, 0.95)});
  }
  return levels;
}

}  // namespace content
