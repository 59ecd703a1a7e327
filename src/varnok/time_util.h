#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/delegate.h"

namespace engine {
class Routine;
}

// A time stamp counts from 1970-01-01 00:00:00. A DateTime is a plain clock reading, taken
// without a zone conversion unless the name or a comment says so. Halves round to even.
namespace varnok::TimeUtil {

using engine::DateTime;

inline constexpr int TOTAL_MINUTE_SECOND = 60;
inline constexpr int TOTAL_HOUR_SECOND = 3600;
inline constexpr int TOTAL_DAY_SECOND = 86400;
inline constexpr std::uint32_t DAY_HOUR = 24;
inline constexpr std::uint32_t HOUR_MINUTE = 60;
inline constexpr std::uint32_t MINUTE_SECOND = 60;
inline constexpr std::uint32_t DAY_MINUTE = DAY_HOUR * HOUR_MINUTE;
inline constexpr std::uint32_t HOUR_SECOND = HOUR_MINUTE * MINUTE_SECOND;
inline constexpr std::uint32_t DAY_SECOND = DAY_MINUTE * MINUTE_SECOND;

DateTime LocalNow();
DateTime UtcNow();

// Replaces yyyy, MMMM (the month's name), MM, dd, HH, mm, ss and fff in the pattern.
std::string FormatDateTime(const DateTime& time, std::string_view pattern = "yyyy-MM-dd HH:mm:ss",
                           int milliseconds = 0);
std::string FormatLocalNow(std::string_view pattern);
// "2027-January-15".
std::string TodayYYYYMMDD();

// By the local clock.
std::int64_t CurrentSeconds();
std::int64_t CurrentMilliseconds();
inline std::int64_t CurrentMillieconds() { return CurrentMilliseconds(); }
std::int64_t GetZeroSecondsByNow();
std::int64_t GetTotalSecondNow();
std::int64_t GetTotalLeftSecondNow();

std::int64_t GetTimeStampByUtcNow();
std::int64_t GetMillisecondsByUtcNow();
std::string GetTimeStampStrByUtcNow();
std::int64_t GetZeroMillisecondsByUtcNow();

std::int64_t GetTimeStampByDateTime(const DateTime& time);
DateTime GetDateTimeByTimeStamp(std::int64_t timeStamp, bool isMilliseconds);
bool IsSameDay(const DateTime& dt1, const DateTime& dt2);

// Between a UTC time stamp and the local clock reading at that moment.
DateTime ToDateTime(std::int64_t utcSeconds);
DateTime GetDatetimeFromUtcsecond(double utcSeconds);
std::string UtcsecondToMDYHMS(std::uint32_t utcSecond, std::string_view format);
std::int64_t ToUnixTime(const DateTime& localTime);
std::uint32_t GetUtcSecond(const DateTime& localTime = LocalNow());

// Whether a stamp in milliseconds lies within `diffTime` whole minutes of now.
bool GetDiffTime(std::int64_t timeStamp, int diffTime);

// "01:15".
std::string GetTimeStrToMMSS(int time);
// A countdown: days above one day, hours from one hour, else "9:59" or "10:00".
std::string GetTimeStr(int time);

// `timeText` is a format whose values are the parts, two digits each and not capped.
std::string FormatSecondToDHM(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToHMS(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToHM(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToMMSS(std::uint32_t second, std::string_view timeText);

// Asks the server of the setting "networkTimeUrl"; without an answer the own clock serves.
engine::Routine GetTimeStampByNet(engine::Delegate<std::int64_t> action);

}  // namespace varnok::TimeUtil
