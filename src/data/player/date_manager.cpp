/*
 * Counts the days on which the player has started the game and the current run of consecutive
 * days, and zeroes named counters when their period has changed. UpdateActiveDate reads the
 * figures from the preferences, compares the last start with the present by local calendar day and
 * writes them back.
 */
#include "data/player/date_manager.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/player/date_text.h"
#include "data/saturate.h"
#include "framework/save/prefs_manager.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

using engine::DateTime;

constexpr char kTotalDaysKey[] = "Date_totalLoginDay";
constexpr char kRunOfDaysKey[] = "Date_continueLoginDay";
constexpr char kLastStartKey[] = "Date_lastActiveTime";
constexpr int kDaysPerWeek = 7;

// Measures from midnight to midnight, so the time of day has no effect: from 23:50 to 00:10 the
// next day is 1.
int64_t DaysBetween(const DateTime& from, const DateTime& to) {
  const auto midnight = [](const DateTime& t) {
    return DateTime{t.year, t.month, t.day}.ToSeconds();
  };
  return (midnight(to) - midnight(from)) / varnok::TimeUtil::TOTAL_DAY_SECOND;
}

// A counter's value is kept under its period's prefix and its name.
void ResetCounters(std::string_view prefix, const std::vector<std::string>& names) {
  for (const std::string& name : names) PrefsManager::inst().SetInt(std::string(prefix) + name, 0);
}

}  // namespace

void DateManager::Initialize() {
  UpdateActiveDate();
  startActiveTime = varnok::TimeUtil::LocalNow();
}

void DateManager::UpdateActiveDate() {
  PrefsManager& prefs = PrefsManager::inst();
  const DateTime now = varnok::TimeUtil::LocalNow();
  totalLoginDay = prefs.GetInt(kTotalDaysKey, 1);
  continueLoginDay = prefs.GetInt(kRunOfDaysKey, 1);
  dayProperties = prefs.GetStringArray("Day_Properties");
  weekProperties = prefs.GetStringArray("Week_Properties");
  monthProperties = prefs.GetStringArray("Month_Properties");
  yearProperties = prefs.GetStringArray("Year_Properties");
  // Without a readable date the last start counts as now. That gives 0 days, so a first start
  // keeps both counts at their default of 1.
  lastActiveTime = ParseDateTime(prefs.GetString(kLastStartKey)).value_or(now);

  // A second start on the same day gives 0 and a clock set back gives less; neither touches the
  // counters.
  if (const int64_t days = DaysBetween(lastActiveTime, now); days > 0) {
    totalLoginDay = SaturatingAdd(totalLoginDay, 1);
    ResetCounters("Day_", dayProperties);
    // Exactly one day extends the run, a longer gap starts it again at 1.
    continueLoginDay = days == 1 ? SaturatingAdd(continueLoginDay, 1) : 1;
    if (GetWeekOfYear(now) != GetWeekOfYear(lastActiveTime)) ResetCounters("Week_", weekProperties);
    if (now.month != lastActiveTime.month) ResetCounters("Month_", monthProperties);
    if (now.year != lastActiveTime.year) ResetCounters("Year_", yearProperties);
  }
  prefs.SetInt(kTotalDaysKey, totalLoginDay);
  prefs.SetInt(kRunOfDaysKey, continueLoginDay);
  prefs.SetString(kLastStartKey, LocalNowText());
}

int DateManager::GetWeekOfYear(const DateTime& date) {
  const DateTime newYear{date.year, 1, 1};
  // Shifts the days so that weeks begin on Monday. If the year starts on a Wednesday the shift is
  // 2: its fifth day, a Sunday, gives (4 + 2) / 7 + 1 = 1, and the sixth gives 2.
  const int sinceMonday = (newYear.Weekday() + kDaysPerWeek - 1) % kDaysPerWeek;
  return (static_cast<int>(DaysBetween(newYear, date)) + sinceMonday) / kDaysPerWeek + 1;
}

}  // namespace quib
