/*
 * Converts between seconds since 1970 and calendar fields with the C library's UTC functions, so a
 * DateTime made from local seconds keeps local fields and no zone is applied a second time.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {
namespace {

constexpr int kFirstYear = 1900;

std::tm Calendar(std::time_t seconds) {
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

double SystemClock::Now() const {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset at this very moment, daylight saving included, so it can differ from one call to a
  // later one.
  return static_cast<int>(local.tm_gmtoff);
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
  const std::tm t = Calendar(seconds);
  return {t.tm_year + kFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::int64_t DateTime::ToSeconds() const {
  std::tm t{};
  t.tm_year = year - kFirstYear;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return timegm(&t);
}

int DateTime::Weekday() const { return Calendar(ToSeconds()).tm_wday; }

}  // namespace engine
