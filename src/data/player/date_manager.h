#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace quib {

// Counts the local calendar days on which the game was started, and restarts the save file's
// counters of a day, week, month or year when that has passed. A run that lasts past midnight
// counts the new day only at the next start.
class DateManager {
 public:
  static DateManager& inst() { return engine::Singleton<DateManager>(); }

  // Needs the save file.
  void Initialize();
  void UpdateActiveDate();

  // Weeks start on Monday; week 1 holds 1 January.
  static int GetWeekOfYear(const engine::DateTime& date);

  engine::DateTime lastActiveTime;
  engine::DateTime startActiveTime;
  int totalLoginDay = 1;
  int continueLoginDay = 1;  // in an unbroken run
  // The names of the counters that restart each day, week, month and year, as the rollover read
  // them from the save file.
  std::vector<std::string> dayProperties;
  std::vector<std::string> weekProperties;
  std::vector<std::string> monthProperties;
  std::vector<std::string> yearProperties;
};

}  // namespace quib
