#pragma once

#include <array>
#include <vector>

#include "tools/content/audio/music_signal.h"

// What a listener would measure of a finished piece, or of a recording of the game's mix.
namespace content {

// The spread of loudness between the quieter and the louder passages, in LU: from the 10th to the
// 95th percentile of the short-term loudness, leaving out what lies 20 LU under the mean.
double LoudnessRange(const Stereo& sound);

// The share of the power below `hertz`, in dB of the whole.
double ShareBelow(const Stereo& sound, double hertz);

// How much of the power below `hertz` is lost when the two channels are summed, in dB: 0 for a
// bass that is the same in both, 3 for one whose channels have nothing in common.
double MonoLossBelow(const Stereo& sound, double hertz);

// The step from the loop's last frame to its first, as a multiple of the steps between frames
// that it takes within itself (the 99.9th percentile): above 1, the seam may click.
double SeamStep(const Stereo& loop);

// How alike the `seconds` before the loop's seam are to any stretch of its first `within`
// seconds (`ending`), and the `seconds` after the seam to any of its last `within` (`opening`): a
// correlation from 0 to 1, where a passage played again note for note reads above 0.95.
struct SeamRepeat {
  double score = 0;
  // Where the best match begins, from the loop's start.
  double at = 0;
};
struct SeamRepeats {
  SeamRepeat ending;
  SeamRepeat opening;
};
SeamRepeats RepeatAcrossSeam(const Stereo& loop, double seconds, double within);

// The level of an octave band, in dB under a full-scale sine, over blocks of `blockSeconds` of
// both channels summed: the median block and the loudest 5%.
struct BandLevel {
  double hertz;
  double median;
  double loud;
};
inline constexpr std::array kOctaveBands = {63.0, 125.0, 250.0, 500.0, 1000.0, 2000.0, 4000.0};
std::vector<BandLevel> OctaveBandLevels(const Stereo& sound, double blockSeconds);

}  // namespace content
