#pragma once

#include <string>

#include "data/player/saved_value.h"
#include "engine/core/engine.h"
#include "framework/save/prefs_key.h"

namespace quib {

// What the lobby's daily features keep between runs. A day is a text of GetTime.
class LoginRewardModel {
 public:
  // An index that names no hero reads as hero 0.
  struct HeroIndex : SavedValue<int> {
    using SavedValue::SavedValue;
    int Get() const;
  };

  static LoginRewardModel& inst() { return engine::Singleton<LoginRewardModel>(); }

  // Today's UTC date, "yyyy-MM-dd".
  static std::string GetTime();

  // Also when the last gift was taken on a later day, as with a clock set back: one day gives
  // one gift, however the clock moves.
  bool IsTodayReward() const;
  void SetTodayRewardCollected() { lastRewardDay_.Set(GetTime()); }
  SavedValue<int> dailyRewardCount{PrefsKey::DAILY_REWARD_COUNT};

  // The days on which the red dots were last dismissed.
  SavedValue<std::string> dailyRewardRedPoint{PrefsKey::DAILY_REWARD_RED_POINT};
  SavedValue<std::string> betRedPoint{PrefsKey::BET_RED_POINT};

  // The wheel: its counters and their day, and a prize still to be paid as "type,count".
  SavedValue<std::string> betDate{PrefsKey::BET_DATE};
  SavedValue<int> betCount{PrefsKey::BET_COUNT};
  SavedValue<int> betCountAfterHeroPieces{PrefsKey::BET_COUNT_AFTER_HERO_PIECES};
  SavedValue<std::string> betInfo{PrefsKey::BET_INFO};

  HeroIndex heroSelectIndex{PrefsKey::HERO_SELECT_INDEX};
  SavedValue<bool> isHero0Unlocked{PrefsKey::IS_HERO0_UNLOCK};
  SavedValue<bool> isHero1Unlocked{PrefsKey::IS_HERO1_UNLOCK};
  SavedValue<bool> isHero2Unlocked{PrefsKey::IS_HERO2_UNLOCK};
  SavedValue<bool> isHero3Unlocked{PrefsKey::IS_HERO3_UNLOCK};

  // The gifts that notifications announce.
  SavedValue<std::string> pushRewardDate_daily{PrefsKey::PUSH_REWARD_DATE_DAILY};
  SavedValue<std::string> pushRewardDate_boss{PrefsKey::PUSH_REWARD_DATE_BOSS};
  SavedValue<int> lastdayBossDeathCount{PrefsKey::LASTDAY_BOSS_DEATH_COUNT};
  SavedValue<int> todayPushTime{PrefsKey::TODAY_PUSH_TIMES};
  // Local; read it with ParseDateTime.
  SavedValue<std::string> lastQuiteDate{PrefsKey::LAST_DATE_QUITE_GAME};

  SavedValue<std::string> achievementJson{PrefsKey::ACHIEVEMENT_JSON};

  // These two last for one run.
  int todayBossDeathCount = 0;
  bool hasCheckReward = false;

 private:
  SavedValue<std::string> lastRewardDay_{PrefsKey::IS_LOGIN_REWARD_KEY};
};

}  // namespace quib
