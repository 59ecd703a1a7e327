#pragma once

#include <cstdint>

namespace engine {

// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  // From 0 to 1, both included.
  float Fraction() { return static_cast<float>(Bits() >> 40) / 0xffffff; }
  // Both ends included.
  float Float(float low, float high) { return low + (high - low) * Fraction(); }
  // `end` is excluded; an empty range gives `first`.
  int Int(int first, int end) {
    if (end <= first) return first;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Bits() % span));
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
