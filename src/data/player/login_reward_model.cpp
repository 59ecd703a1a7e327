#include "data/player/login_reward_model.h"

#include "data/config/cfg_managers.h"
#include "data/player/date_text.h"
#include "varnok/time_util.h"

namespace quib {

int LoginRewardModel::HeroIndex::Get() const {
  const int index = SavedValue::Get();
  return HeroCfgManager::inst().GetHeroConfig(index) ? index : 0;
}

std::string LoginRewardModel::GetTime() {
  return varnok::TimeUtil::FormatDateTime(varnok::TimeUtil::UtcNow(), "yyyy-MM-dd");
}

bool LoginRewardModel::IsTodayReward() const {
  const std::string last = lastRewardDay_.Get();
  // A text of another form names no day, and holds no gift back.
  return ParseDateTime(last + " 00:00:00") && last >= GetTime();
}

}  // namespace quib
