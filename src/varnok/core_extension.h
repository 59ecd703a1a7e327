#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "varnok/collections_extension.h"
#include "varnok/string_utils.h"
#include "varnok/time_util.h"

namespace varnok::CoreExtension {

using StringUtils::IsNullOrEmpty;
using TimeUtil::ToDateTime;
using TimeUtil::ToUnixTime;

// Logs an error and gives 0 for a text that is no number.
int ToInt32(std::string_view str);

template <engine::NamedEnum T>
T ToEnum(std::string_view str) {
  return engine::EnumFromName<T>(str).value_or(T{});
}

// At plain and full-width commas, dropping empty parts.
std::vector<std::string> SplitStr(std::string_view str);
inline std::vector<std::string> ConfigSplit(std::string_view str) { return SplitStr(str); }
// At any of the separators; a part that is no number, an empty one too, gives 0.
std::vector<int> SplitIntArr(std::string_view str, std::string_view separator);
// "coin100" gives "coin" and 100; without digits the value is -1. False without letters.
bool SplitReward(std::string_view rewardStr, std::string& strType, int& value);

// Whether both have the same length, and it is not 0.
bool CheckLength(const auto& array1, const auto& array2) {
  return !std::empty(array1) && std::size(array1) == std::size(array2);
}

template <typename Array>
Array& RandomArray(Array& array) {
  return CollectionsExtension::RandomList(array);
}

// At least two digits; "00" for a negative value.
std::string VampZero(int value);
// "hh:mm:ss" and "mm:ss" of a duration in seconds; the larger units are dropped.
std::string GetTimeSpanStr(std::int64_t seconds);
std::string GetTimeSpanStrMMSS(std::int64_t seconds);
// Today at "hh:mm:ss", with plain or full-width colons. Throws for fewer parts.
engine::DateTime ConfigStringToDateTime(std::string_view timeStr);
// Calendar days within one year, exact days into a later year, and 0 into an earlier one.
double GetToTatalDays(const engine::DateTime& d2, const engine::DateTime& d1);

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; white for anything else.
engine::Color parseColorStr(std::string_view hexColor);

inline bool deepEqual(const std::vector<std::vector<int>>& a,
                      const std::vector<std::vector<int>>& b) {
  return a == b;
}

}  // namespace varnok::CoreExtension
