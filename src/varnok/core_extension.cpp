/*
 * Turns configuration text into lists, numbers, rewards, times and colours, and writes durations
 * as text. FilledParts and FirstRun do the cutting for the public functions. Numbers go through
 * ToInt32, which logs a failure and carries on with 0, except in SplitIntArr, which puts in the 0
 * without logging.
 */
#include "varnok/core_extension.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "varnok/color_util.h"

namespace varnok::CoreExtension {
namespace {

using TimeUtil::TOTAL_DAY_SECOND;
using TimeUtil::TOTAL_HOUR_SECOND;
using TimeUtil::TOTAL_MINUTE_SECOND;

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";

// Unifies the separators before splitting, so both forms may be mixed: "a,,b，c" gives a, b and c.
// The parts are copied because their views do not outlive this call.
std::vector<std::string> FilledParts(std::string_view text, char separator,
                                     std::string_view fullWidthForm) {
  const std::string plain = StringUtils::ReplaceAll(text, fullWidthForm, {&separator, 1});
  std::vector<std::string> parts;
  for (const std::string_view part : engine::Split(plain, separator)) {
    if (!part.empty()) parts.emplace_back(part);
  }
  return parts;
}

// Gives the first unbroken stretch of characters from the alphabet, wherever it starts. Without a
// match find_first_of returns npos, which min cuts to the text's length, as remove_prefix must not
// go past the end; the result is then empty.
std::string_view FirstRun(std::string_view text, std::string_view alphabet) {
  text.remove_prefix(std::min(text.find_first_of(alphabet), text.size()));
  return text.substr(0, text.find_first_not_of(alphabet));
}

}  // namespace

int ToInt32(std::string_view str) {
  const auto number = engine::ParseInt(str);
  if (!number) engine::LogError("toInt32 error:" + std::string(str));
  return number.value_or(0);
}

std::vector<std::string> SplitStr(std::string_view str) { return FilledParts(str, ',', "，"); }

std::vector<int> SplitIntArr(std::string_view str, std::string_view separator) {
  std::vector<int> numbers;
  // Each separator ends one number and the last part has none, so "1,,x" split at "," gives 1, 0
  // and 0, and an empty text gives a single 0.
  while (true) {
    const std::size_t end = str.find_first_of(separator);
    numbers.push_back(engine::ParseInt(str.substr(0, end)).value_or(0));
    if (end == std::string_view::npos) return numbers;
    str.remove_prefix(end + 1);
  }
}

bool SplitReward(std::string_view rewardStr, std::string& strType, int& value) {
  strType = FirstRun(rewardStr, kLetters);
  value = -1;
  if (strType.empty()) {
    strType = "unKnown";
    engine::LogError("UnKnown rewards:" + std::string(rewardStr));
    return false;
  }
  // The digits are sought from the start of the text again, not after the letters: "5coin" also
  // gives "coin" and 5, and "a1b2" gives "a" and 1.
  if (const auto digits = FirstRun(rewardStr, kDigits); !digits.empty()) value = ToInt32(digits);
  return true;
}

std::string VampZero(int value) { return TextValue(std::max(value, 0)).ToString("D2"); }

std::string GetTimeSpanStr(std::int64_t seconds) {
  // The remainder by a day comes first, so 90061 seconds, a day and 01:01:01, loses the day and
  // gives "01:01:01".
  return VampZero(static_cast<int>(seconds % TOTAL_DAY_SECOND / TOTAL_HOUR_SECOND)) + ":" +
         GetTimeSpanStrMMSS(seconds);
}

std::string GetTimeSpanStrMMSS(std::int64_t seconds) {
  return VampZero(static_cast<int>(seconds % TOTAL_HOUR_SECOND / TOTAL_MINUTE_SECOND)) + ":" +
         VampZero(static_cast<int>(seconds % TOTAL_MINUTE_SECOND));
}

engine::DateTime ConfigStringToDateTime(std::string_view timeStr) {
  const std::vector<std::string> parts = FilledParts(timeStr, ':', "：");
  engine::DateTime time = TimeUtil::LocalNow();
  // Only the time of day is replaced in the current local date. A part that is no number counts as
  // 0, and parts after the third are ignored.
  time.hour = ToInt32(parts.at(0));
  time.minute = ToInt32(parts.at(1));
  time.second = ToInt32(parts.at(2));
  return time;
}

double GetToTatalDays(const engine::DateTime& d2, const engine::DateTime& d1) {
  if (d2.year < d1.year) return 0;
  // Within one year the time of day is dropped, so 23:00 to 01:00 the next day counts as 1. Across
  // New Year it is kept, and the same two hours give about 0.083.
  const auto seconds = [sameYear = d2.year == d1.year](const engine::DateTime& time) {
    return (sameYear ? engine::DateTime{time.year, time.month, time.day} : time).ToSeconds();
  };
  return static_cast<double>(seconds(d2) - seconds(d1)) / TOTAL_DAY_SECOND;
}

engine::Color parseColorStr(std::string_view hexColor) {
  return ColorUtil::TryParseHtml(hexColor).value_or(engine::Color{});
}

}  // namespace varnok::CoreExtension
