#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quib {

// Counts come from files that the player can edit, so sums are made in 64 bits and brought back
// through these.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int64_t a, int64_t b) { return Saturate(a + b); }

}  // namespace quib
