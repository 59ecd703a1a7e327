/*
 * Reads the engine's wall clock, converts between time stamps and DateTime, and renders moments
 * and durations as text. A DateTime carries no zone, so ToDateTime adds the clock's local offset
 * and ToUnixTime takes it off again. Patterned texts meet in FormatDateTime, while the
 * FormatSecondTo functions cut seconds into units and fill the caller's format. GetTimeStampByNet
 * is a routine that waits for a server's answer and hands the result to a delegate.
 */
#include "varnok/time_util.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/routine.h"
#include "varnok/settings.h"
#include "varnok/text_util.h"
#include "varnok/web/web_request_util.h"

namespace varnok::TimeUtil {
namespace {

using engine::WallClock;
using TextUtil::Format;

constexpr int kMilliseconds = 1000;
constexpr int kTenMinutes = 10 * TOTAL_MINUTE_SECOND;
constexpr std::size_t kNetworkTimePrefix = 2;  // Characters before the stamp in the answer.
constexpr std::array kMonthNames{"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};

double LocalClock() { return WallClock().Now() + WallClock().LocalOffset(); }

// Drops the time of day, so two readings of one date give the same number; IsSameDay rests on
// this.
std::int64_t Midnight(const DateTime& time) {
  return DateTime{time.year, time.month, time.day}.ToSeconds();
}

std::string Padded(std::int64_t part) { return TextValue(part).ToString("D2"); }

// The duration texts divide in single precision, which shows for counts of many months.
std::string WholeUnits(std::uint32_t seconds, std::uint32_t unit) {
  // The cast drops the fraction. A float holds whole seconds exactly up to 16,777,216, about 194
  // days.
  return Padded(static_cast<std::int64_t>(static_cast<float>(seconds) / static_cast<float>(unit)));
}

}  // namespace

DateTime LocalNow() { return DateTime::FromSeconds(WallClock().LocalSeconds()); }
DateTime UtcNow() { return DateTime::FromSeconds(WallClock().UtcSeconds()); }

std::string FormatDateTime(const DateTime& time, std::string_view pattern, int milliseconds) {
  using Field = std::pair<std::string_view, std::string>;
  // Order matters, as the first match wins: with MM ahead of MMMM, January would print as "0101".
  // All texts are built up front, so a month outside 1 to 12 throws even when the pattern has no
  // month name.
  const std::array fields{Field{"yyyy", Format("{0:D4}", time.year)},
                          Field{"MMMM", kMonthNames.at(time.month - 1)},
                          Field{"MM", Padded(time.month)},
                          Field{"dd", Padded(time.day)},
                          Field{"HH", Padded(time.hour)},
                          Field{"mm", Padded(time.minute)},
                          Field{"ss", Padded(time.second)},
                          Field{"fff", Format("{0:D3}", milliseconds)}};
  std::string text;
  while (!pattern.empty()) {
    const auto* field =
        std::ranges::find_if(fields, [&](const Field& f) { return pattern.starts_with(f.first); });
    const bool plain = field == fields.end();
    text += plain ? pattern.substr(0, 1) : field->second;
    pattern.remove_prefix(plain ? 1 : field->first.size());
  }
  return text;
}

std::string FormatLocalNow(std::string_view pattern) {
  // One reading supplies both the seconds and the milliseconds, so they cannot fall on different
  // sides of a second: 1500 gives second 1 and "500".
  const auto now = static_cast<std::int64_t>(LocalClock() * kMilliseconds);
  return FormatDateTime(GetDateTimeByTimeStamp(now, true), pattern,
                        static_cast<int>(now % kMilliseconds));
}

std::string TodayYYYYMMDD() { return FormatLocalNow("yyyy-MMMM-dd"); }

std::int64_t CurrentSeconds() { return std::llrint(LocalClock()); }
std::int64_t CurrentMilliseconds() { return std::llrint(LocalClock() * kMilliseconds); }
std::int64_t GetZeroSecondsByNow() { return Midnight(LocalNow()); }
std::int64_t GetTotalSecondNow() { return CurrentSeconds() - GetZeroSecondsByNow(); }
std::int64_t GetTotalLeftSecondNow() { return TOTAL_DAY_SECOND - GetTotalSecondNow(); }

std::int64_t GetTimeStampByUtcNow() { return std::llrint(WallClock().Now()); }
std::int64_t GetMillisecondsByUtcNow() { return std::llrint(WallClock().Now() * kMilliseconds); }
std::string GetTimeStampStrByUtcNow() { return std::to_string(GetTimeStampByUtcNow()); }
std::int64_t GetZeroMillisecondsByUtcNow() { return Midnight(UtcNow()) * kMilliseconds; }

std::int64_t GetTimeStampByDateTime(const DateTime& time) { return time.ToSeconds(); }

DateTime GetDateTimeByTimeStamp(std::int64_t timeStamp, bool isMilliseconds) {
  return DateTime::FromSeconds(isMilliseconds ? timeStamp / kMilliseconds : timeStamp);
}

bool IsSameDay(const DateTime& dt1, const DateTime& dt2) { return Midnight(dt1) == Midnight(dt2); }

DateTime ToDateTime(std::int64_t utcSeconds) {
  return DateTime::FromSeconds(utcSeconds + WallClock().LocalOffset());
}

DateTime GetDatetimeFromUtcsecond(double utcSeconds) {
  // The floor before the cast keeps moments before 1970 in order: -0.5 becomes -1, where the cast
  // alone would give 0.
  return ToDateTime(static_cast<std::int64_t>(std::floor(utcSeconds)));
}

std::string UtcsecondToMDYHMS(std::uint32_t utcSecond, std::string_view format) {
  return FormatDateTime(ToDateTime(utcSecond), format);
}

std::int64_t ToUnixTime(const DateTime& localTime) {
  return localTime.ToSeconds() - WallClock().LocalOffset();
}

std::uint32_t GetUtcSecond(const DateTime& localTime) {
  return static_cast<std::uint32_t>(ToUnixTime(localTime));
}

bool GetDiffTime(std::int64_t timeStamp, int diffTime) {
  engine::LogInfo(Format("Diff Time timeStamp {0} = cur:{1}", timeStamp, GetTimeStampByUtcNow()));
  engine::LogInfo(Format("Diff Time DateTime {0} = cur:{1}",
                         FormatDateTime(GetDateTimeByTimeStamp(timeStamp, true)),
                         FormatDateTime(UtcNow())));
  const std::int64_t apart = std::abs(GetMillisecondsByUtcNow() - timeStamp);
  // Both divisions drop the rest, so 119,999 ms apart counts as 1 minute and passes for a diffTime
  // of 1, whether the stamp is early or late.
  return apart / kMilliseconds / TOTAL_MINUTE_SECOND <= diffTime;
}

std::string GetTimeStrToMMSS(int time) {
  const int seconds = time % TOTAL_MINUTE_SECOND;
  // 75 gives 0, 1, 1 and 5, hence "01:15". From 6000 seconds on the first part has two digits, as
  // in "100:00".
  return Format("{0}{1}:{2}{3}", time / kTenMinutes, time % kTenMinutes / TOTAL_MINUTE_SECOND,
                seconds / 10, seconds % 10);
}

std::string GetTimeStr(int time) {
  // Strictly above, so exactly 86400 seconds shows as 24 hours and 86401 as 1 day.
  if (time > TOTAL_DAY_SECOND) return Format("{0} 天", time / TOTAL_DAY_SECOND);
  if (time >= TOTAL_HOUR_SECOND) return Format("{0} 小时", time / TOTAL_HOUR_SECOND);
  const std::string text = GetTimeStrToMMSS(time);
  // From 0 to 599 seconds the first character is a zero and is cut: 599 gives "9:59", 600 gives
  // "10:00".
  return time / kTenMinutes == 0 ? text.substr(1) : text;
}

std::string FormatSecondToDHM(std::uint32_t second, std::string_view timeText) {
  // 93,784 seconds give "01", "02" and "03"; the last 4 seconds are dropped. The parts arrive as
  // finished text, so a specifier in timeText does not change them.
  return Format(timeText, WholeUnits(second, DAY_SECOND),
                WholeUnits(second % DAY_SECOND, HOUR_SECOND),
                WholeUnits(second % HOUR_SECOND, MINUTE_SECOND));
}

std::string FormatSecondToHMS(std::uint32_t second, std::string_view timeText) {
  return Format(timeText, WholeUnits(second, HOUR_SECOND),
                WholeUnits(second % HOUR_SECOND, MINUTE_SECOND), Padded(second % MINUTE_SECOND));
}

std::string FormatSecondToHM(std::uint32_t second, std::string_view timeText) {
  return Format(timeText, WholeUnits(second, HOUR_SECOND),
                WholeUnits(second % HOUR_SECOND, MINUTE_SECOND));
}

std::string FormatSecondToMMSS(std::uint32_t second, std::string_view timeText) {
  return Format(timeText, Padded(second / MINUTE_SECOND), Padded(second % MINUTE_SECOND));
}

engine::Routine GetTimeStampByNet(engine::Delegate<std::int64_t> action) {
  // Optional, so that an empty answer still counts as having arrived; shared, so that the callback
  // can write to it even if the routine is gone.
  const auto answer = std::make_shared<std::optional<std::string>>();
  WebRequestUtil::RequestText(
      Setting("networkTimeUrl"),
      engine::Unowned([answer](const std::string& text) { *answer = text; }));
  co_await engine::Until{[&] { return answer->has_value(); }};

  const std::string text = answer->value_or("");
  if (engine::Trim(text).empty()) {
    action(GetTimeStampByUtcNow());
    co_return;
  }
  // The min keeps substr from throwing on a one-character answer, which leaves empty text to
  // parse. An answer of "1=1700" gives 1700.
  const auto stamp = engine::ParseInt64(text.substr(std::min(kNetworkTimePrefix, text.size())));
  // In this case the action is not called at all.
  if (!stamp) throw std::invalid_argument("The network time is no number: " + text);
  action(*stamp);
}

}  // namespace varnok::TimeUtil
