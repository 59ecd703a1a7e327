#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace engine {

// Sends the sound of the engines made while it exists to a file, through SDL's disk driver, which
// writes the mix as it goes, in real time: 16-bit stereo frames at 44100 Hz.
class DiskSpeakers {
 public:
  static constexpr int kRate = 44100;
  // Quieter than this is silence; louder, something is heard.
  static constexpr int kSilent = 8;
  static constexpr int kHeard = 300;

  DiskSpeakers() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  }
  DiskSpeakers(const DiskSpeakers&) = delete;
  DiskSpeakers& operator=(const DiskSpeakers&) = delete;
  ~DiskSpeakers() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // Frames written so far.
  std::size_t Frames() const {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(file_, missing);
    return missing ? 0 : bytes / kFrameBytes;
  }

  // The loudest sample from that frame on.
  int PeakSince(std::size_t frame) const {
    const std::vector<std::int16_t> samples = SamplesSince(frame);
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
    return peak;
  }

  // The first frame from that one on with a sample louder than `level`.
  std::optional<std::size_t> OnsetSince(std::size_t frame, int level = kHeard) const {
    const std::vector<std::int16_t> samples = SamplesSince(frame);
    const auto loud = std::ranges::find_if(
        samples, [level](std::int16_t sample) { return std::abs(int{sample}) > level; });
    if (loud == samples.end()) return std::nullopt;
    return frame + static_cast<std::size_t>(loud - samples.begin()) / 2;
  }

 private:
  static constexpr std::size_t kFrameBytes = 4;

  std::vector<std::int16_t> SamplesSince(std::size_t frame) const {
    const std::string bytes = ReadFile(file_).value_or("");
    const std::size_t from =
        std::min(frame * kFrameBytes, bytes.size() / kFrameBytes * kFrameBytes);
    std::vector<std::int16_t> samples((bytes.size() / kFrameBytes * kFrameBytes - from) / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + from, samples.size() * 2);
    return samples;
  }

  TemporaryFolder folder_;
  std::string file_ = folder_.Path() + "/speakers.raw";
};

}  // namespace engine
