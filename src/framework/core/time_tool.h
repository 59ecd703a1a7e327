/*
 * Names the ratios between days, hours, minutes and seconds, and reads the wall clock as whole UTC
 * seconds or turns such seconds into a local date and time.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "framework/engine_names.h"

namespace quib::TimeTool {

inline constexpr std::uint32_t DAY_HOUR = 24;
inline constexpr std::uint32_t DAY_MINUTE = 1440;
inline constexpr std::uint32_t DAY_SECOND = 86400;
inline constexpr std::uint32_t HOUR_MINUTE = 60;
inline constexpr std::uint32_t HOUR_SECOND = 3600;
inline constexpr std::uint32_t MINUTE_SECOND = 60;

inline std::uint32_t GetUtcSecond() { return static_cast<std::uint32_t>(WallClock().UtcSeconds()); }

// The local date and time of that moment.
inline DateTime GetDatetimeFromUtcsecond(double seconds) {
  // Floor keeps moments before the epoch in their own second: -0.5 becomes -1, where the cast
  // alone would give 0.
  return DateTime::FromSeconds(static_cast<std::int64_t>(std::floor(seconds)) +
                               WallClock().LocalOffset());
}

}  // namespace quib::TimeTool
