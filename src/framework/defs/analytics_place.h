#pragma once

#include "engine/core/named_enum.h"

namespace quib {

// Where an item was produced or consumed, or an ad shown. Its name is an event's "source".
NAMED_ENUM(AnalyticsPlace, Init, LevelComplete, LevelStart, LevelReStart, LevelItemAutoUse,
           LevelItemManulUse, Revive, ReviveBox, ReviveGameStart, RewardLogin, CollectInGame,
           AutoRecovery, Shop, CoinExchange, FirstReward, AppResume, LevelBox, RewardBox,
           ADBossReward);

}  // namespace quib
