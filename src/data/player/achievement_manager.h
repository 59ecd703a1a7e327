// Long-running goals. The game reports events; an entry that reaches its goal is announced with
// ACHIEVEMENT_COMPLATE, and the achievement window collects it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "framework/defs/item_type.h"

namespace quib {

NAMED_ENUM(AchievementType, none, itemCollect, bet, betGetGem, unlockHero, getPig, finishWorld,
           boss, death, monsterKiller, bulletConsume, jump, breakBrick, finishLevelWithoutCoin,
           finishLevelWithoutKillMonster);

NAMED_ENUM(AchievementState, none, finished, collected);

struct AchievementInfo {
  int id = 0;
  int index = 0;
  std::string title;    // language key
  std::string context;  // language key
  ItemType rewardType = ItemType::NONE;
  int rewardCount = 0;
  AchievementType type = AchievementType::none;
  AchievementState achievementState = AchievementState::none;
  int maxCount = 0;
  int progress = 0;
  int pram0 = 0;  // an item type, a world or a death type, by `type`
};

namespace AchievementManager {

// By the nId of the entry's row.
std::map<int, AchievementInfo>& achievementDic();

// Takes the stored table as it is or, without a readable one, makes it from the rows.
void Init();
// Does nothing before Init, which would otherwise find its table gone.
void WriteAchievementJson();

// Items, piggy banks, bosses, deaths and bullets count `progressDelt` (1 for -1) where `pram0`
// matches. A world's entry takes its highest level won. All others count 1.
void CheckAchievement(AchievementType type, int progressDelt = -1, int pram0 = -1);
void SetAchievementInfoToDic(int key, int progressDelt);

// These two see only the keys that the achievement rows still have.
int getFinishedOrCollectedAchievementCount();
// Whether a reward is waiting.
bool hasAchievementFinished();
// The same over every entry.
bool isAchievementCanBeCollected();
// The keys: finished, then under way, then collected.
std::vector<int> GetAchievementDicSortOrder();

}  // namespace AchievementManager
}  // namespace quib
