#pragma once

#include <cstdint>
#include <string>

namespace quib {

// Regenerates vitality by the wall clock. It catches up on the time the game was closed when it is
// first used, and afterwards advances only when a window asks for the countdown.
class UserController {
 public:
  static UserController& inst();

  // Resumes the stored period, or with `isFoce` or a full bar starts a new one.
  void RefreshRecoverVitTime(bool isFoce);
  void ResetRecoverVitTime();
  // Grants the points that have fallen due since the stored period began.
  void CheckRecoverVit();

  // The countdown to the next point, which it also grants when due.
  std::string GetRecoverVitTime();
  // The points missing from a full bar; negative above it.
  int GetRecoverVit() const;

 private:
  // Stores `start` (UTC seconds) as the beginning of the period that earns the next point.
  void StartPeriodAt(int64_t start);

  bool hasCaughtUp_ = false;
  int64_t targetRecoverTime_ = 0;  // UTC seconds
};

}  // namespace quib
