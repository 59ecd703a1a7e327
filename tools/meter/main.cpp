// Measures sound as a listener would: a piece's loudness, peaks, bass and seam, or a recording of
// the game's mix from SDL's disk driver. Reads 16-bit stereo at 44100 Hz without a header, as the
// disk driver writes it; `oggdec -R` or `sox X -t raw -e signed -b 16 -c 2 -r 44100` makes it of
// a clip.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "tools/content/audio/music_measures.h"
#include "tools/content/audio/music_signal.h"

namespace {

constexpr double kBassHertz = 250;
constexpr double kMonoHertz = 150;
// The stretch on each side of the seam, and how far into the other side its twin is looked for.
constexpr double kSeamSeconds = 8;
constexpr double kSeamWithin = 40;
// Ten minutes of the mix.
constexpr std::size_t kLongestBytes = std::size_t{600} * content::Stereo::kRate * 4;

// The frames from `from` seconds to `to`, or to the end.
content::Stereo Read(const std::string& bytes, double from, double to) {
  const std::size_t frames = bytes.size() / 4;
  const std::size_t first =
      std::min(frames, static_cast<std::size_t>(from * content::Stereo::kRate));
  const std::size_t last =
      to > from ? std::min(frames, static_cast<std::size_t>(to * content::Stereo::kRate)) : frames;
  std::vector<std::int16_t> samples((std::max(last, first) - first) * 2);
  std::memcpy(samples.data(), bytes.data() + first * 4, samples.size() * 2);
  content::Stereo sound;
  sound.samples.reserve(samples.size());
  for (const std::int16_t sample : samples) sound.samples.push_back(sample / 32768.0f);
  return sound;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App command{"Measures 16-bit stereo sound at 44100 Hz"};
  std::vector<std::string> files;
  bool loop = false;
  bool bands = false;
  double block = 0.1;
  double from = 0;
  double to = 0;
  command.add_option("FILE", files, "Raw sound, as the disk driver records it")->required();
  command.add_flag("--loop", loop, "Also measure the seam where each file comes round again");
  command.add_flag("--bands", bands, "Also give the level of each octave band");
  command.add_option("--from", from, "Seconds into each file where the measure begins");
  command.add_option("--to", to, "Seconds into each file where it ends; by default the end");
  command.add_option("--block", block, "Seconds in each block of the octave bands (0.1)");
  CLI11_PARSE(command, argc, argv);

  fmt::print("{:<24} {:>7} {:>6} {:>5} {:>6} {:>6} {:>6}{}\n", "file", "seconds", "LUFS", "LU",
             "dBTP", "<250Hz", "mono", loop ? "   seam   end@    s  start@    s" : "");
  for (const std::string& file : files) {
    std::string fault;
    const auto bytes = engine::ReadFile(file, &fault, kLongestBytes);
    if (!bytes) {
      fmt::print(stderr, "{}: cannot be read: {}\n", file, fault);
      return 1;
    }
    const content::Stereo sound = Read(*bytes, from, to);
    if (sound.Frames() < content::Stereo::kRate) {
      fmt::print(stderr, "{}: shorter than a second\n", file);
      return 1;
    }
    const std::string name = file.substr(file.rfind('/') + 1);
    fmt::print("{:<24} {:>7.1f} {:>6.1f} {:>5.1f} {:>6.1f} {:>6.1f} {:>6.2f}", name,
               static_cast<double>(sound.Frames()) / content::Stereo::kRate,
               content::IntegratedLoudness(sound), content::LoudnessRange(sound),
               content::TruePeak(sound), content::ShareBelow(sound, kBassHertz),
               content::MonoLossBelow(sound, kMonoHertz));
    if (loop) {
      const content::SeamRepeats repeats =
          content::RepeatAcrossSeam(sound, kSeamSeconds, kSeamWithin);
      fmt::print(" {:>6.2f} {:>6.2f} {:>5.1f} {:>6.2f} {:>5.1f}", content::SeamStep(sound),
                 repeats.ending.score, repeats.ending.at, repeats.opening.score,
                 repeats.opening.at);
    }
    fmt::print("\n");
    if (bands) {
      for (const content::BandLevel& band : content::OctaveBandLevels(sound, block)) {
        fmt::print("  {:>5.0f} Hz  median {:>6.1f}  loudest 5% {:>6.1f}\n", band.hertz, band.median,
                   band.loud);
      }
    }
  }
  return 0;
}
