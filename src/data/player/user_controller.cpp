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
  if (GetRecoverVit() <= 0 || upRecoverTime == 0 || isFoce) {
    ResetRecoverVitTime();
    return;
  }
  targetRecoverTime_ = upRecoverTime + PeriodSeconds();
  CheckRecoverVit();
}

void UserController::ResetRecoverVitTime() {
  const int64_t now = GetTimeStampByUtcNow();
  CharModel::inst().SavaRecoverVitalityTime(now);
  targetRecoverTime_ = now + PeriodSeconds();
}

void UserController::CheckRecoverVit() {
  const int64_t overdue = GetTimeStampByUtcNow() - targetRecoverTime_;
  if (overdue < 0) return;
  const int64_t periods = overdue / PeriodSeconds();
  GrantSteps(periods == 0 ? 1 : std::min<int64_t>(periods, GetRecoverVit()));
  ResetRecoverVitTime();
}

std::string UserController::GetRecoverVitTime() {
  if (GetRecoverVit() <= 0) return "0:00";
  const int64_t left = targetRecoverTime_ - GetTimeStampByUtcNow();
  if (left > 0) return GetTimeStr(Saturate(left));
  RefreshRecoverVitTime(true);
  GrantSteps(1);
  return GetTimeStr(0);
}

int UserController::GetRecoverVit() const {
  return Saturate(int64_t{GameDefine::CONFIG_CONSTANT().MAX_VITALITY} -
                  CharModel::inst().GetItemCnt(ItemType::VITALITY));
}

}  // namespace quib
