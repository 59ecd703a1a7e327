#pragma once

#include <cstddef>
#include <vector>

namespace content {

// Stereo sound as interleaved left and right samples, full scale at ±1.
struct Stereo {
  static constexpr int kRate = 44100;

  std::vector<float> samples;

  size_t Frames() const { return samples.size() / 2; }
};

// A loop of `frames` from a rendering that rings on past its end: what sounds after the end is
// added onto the start, as it would be heard when the loop comes round again.
Stereo FoldLoop(const Stereo& rendering, size_t frames);

// Integrated loudness in LUFS: K-weighted, gated at -70 LUFS and 10 LU below the ungated mean, over
// blocks of 400 ms that overlap by three quarters. The sound is taken as a loop, so the blocks run
// on across its end into its start.
double IntegratedLoudness(const Stereo& loop);

// The loudness of 3 s of the loop centred on a frame, likewise K-weighted, in LUFS.
double ShortTermLoudness(const Stereo& loop, size_t centre);

// The loudness of 3 s around every `stepSeconds` of the loop, from its start.
std::vector<double> ShortTermLoudnesses(const Stereo& loop, double stepSeconds);

// The highest level between samples as well as at them, in dBTP: read four times as finely, with
// the loop's end running on into its start.
double TruePeak(const Stereo& loop);

void Amplify(Stereo& sound, double decibels);

// Makes the loop one channel below `hertz`, where the ear cannot tell where a sound comes from and
// a bass that differs between the speakers only loses weight when they are summed. Above it the
// stereo stays as it was.
void MonoBass(Stereo& loop, double hertz);

// Lifts or lowers what lies below `hertz` by `decibels`, a gentle shelf.
void ShelveBass(Stereo& loop, double hertz, double decibels);

// Holds the loop's true peak under `ceiling` dBTP: the gain falls smoothly just ahead of each
// peak that stands above it and comes back over a fraction of a second, across the loop's end
// too. Returns how many decibels it took off at most.
double LimitPeaks(Stereo& loop, double ceiling);

}  // namespace content
