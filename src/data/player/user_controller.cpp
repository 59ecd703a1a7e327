#include "data/player/user_controller.h"

#include <algorithm>
#include <utility>

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "data/saturate.h"
#include "framework/defs/analytics_place.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

using varnok::TimeUtil::GetTimeStampByUtcNow;
using varnok::TimeUtil::GetTimeStr;

int PeriodSeconds() { return std::max(GameDefine::CONFIG_CONSTANT().RECOVER_VITALITY_TIME, 1); }

void GrantSteps(int64_t steps) {
  CharModel::inst().AddItemCnt(ItemType::VITALITY,
                               Saturate(steps * GameDefine::CONFIG_CONSTANT().RECOVER_VITALITY_NUM),
                               EnumName(AnalyticsPlace::AutoRecovery));
}

}  // namespace

// Not in the constructor: whoever hears of the granted points may ask for the controller.
UserController& UserController::inst() {
  UserController& controller = Singleton<UserController>();
  if (!std::exchange(controller.hasCaughtUp_, true)) controller.RefreshRecoverVitTime(false);
  return controller;
}

void UserController::RefreshRecoverVitTime(bool isFoce) {
  const int64_t upRecoverTime = CharModel::inst().GetRecoverVitalityTime();
  // A period that begins after now is one that a clock set back left behind: it starts now.
  if (GetRecoverVit() <= 0 || upRecoverTime == 0 || upRecoverTime > GetTimeStampByUtcNow() ||
      isFoce) {
    ResetRecoverVitTime();
    return;
  }
  targetRecoverTime_ = upRecoverTime + PeriodSeconds();
  CheckRecoverVit();
}

void UserController::ResetRecoverVitTime() { StartPeriodAt(GetTimeStampByUtcNow()); }

void UserController::StartPeriodAt(int64_t start) {
  CharModel::inst().SavaRecoverVitalityTime(start);
  targetRecoverTime_ = start + PeriodSeconds();
}

// Every whole period since the stored one began earns its points, up to a full bar; the part of a
// period that has passed counts towards the next point.
void UserController::CheckRecoverVit() {
  const int64_t now = GetTimeStampByUtcNow();
  if (targetRecoverTime_ > now) return;
  const int64_t start = targetRecoverTime_ - PeriodSeconds();
  const int64_t periods = (now - start) / PeriodSeconds();
  const int64_t granted = std::min<int64_t>(periods, std::max(GetRecoverVit(), 1));
  GrantSteps(granted);
  // Time beyond a full bar earns nothing, so a bar filled again starts its next period now.
  StartPeriodAt(granted < periods ? now : start + granted * PeriodSeconds());
}

// One point each time the countdown is found run out; the next is due one period after that one
// was, so that after a long pause the points come one a frame until they have caught up. A
// countdown longer than a period means that the clock was set back, and the period starts now.
std::string UserController::GetRecoverVitTime() {
  if (GetRecoverVit() <= 0) return "0:00";
  const int64_t now = GetTimeStampByUtcNow();
  if (targetRecoverTime_ - now > PeriodSeconds()) ResetRecoverVitTime();
  const int64_t left = targetRecoverTime_ - now;
  if (left > 0) return GetTimeStr(Saturate(left));
  GrantSteps(1);
  StartPeriodAt(targetRecoverTime_);
  return GetTimeStr(0);
}

int UserController::GetRecoverVit() const {
  return Saturate(int64_t{GameDefine::CONFIG_CONSTANT().MAX_VITALITY} -
                  CharModel::inst().GetItemCnt(ItemType::VITALITY));
}

}  // namespace quib
