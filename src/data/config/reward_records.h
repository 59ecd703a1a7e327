// The records of the reward, hero, achievement and tutorial tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quib {

struct GameConfigPoolItem {
  std::optional<int> type;
  std::optional<int> cnt;
  std::optional<int> weight;
  std::optional<std::string> icon;

  int GetType() const { return type.value_or(0); }
  int GetCnt() const { return cnt.value_or(0); }
  int GetWeight() const { return weight.value_or(0); }
};

struct GameConfigRewardPool {
  int id = 0;
  std::vector<GameConfigPoolItem> poolItems;
};

struct GameConfigReviveCost {
  int nId = 0;     // revives so far
  int nValue = 0;  // gems
};

struct GameConfigHeroSelect {
  int nId = 0;
  int maxPiecesCount = 0;
  int hp = 0;
  int bulletCount = 0;
  int bulletCountMax = 0;
};

// One slot of the wheel.
struct GameConfigBet {
  int nId = 0;
  int itemType = 0;
  int count = 0;
  float weight = 0;
  int itemTypeAfterMax = 0;  // once hero 2 is unlocked
};

// The AfterMax pair holds from the second week on.
struct GameConfigDailyReward {
  int nId = 0;
  int itemType = 0;
  int count = 0;
  int itemTypeAfterMax = 0;
  int countAfterMax = 0;
};

struct GameConfigPushReward {
  int nId = 0;
  int itemType = 0;
  int count = 0;
  float weight = 0;
  int rewardType = 0;
  std::string icon;
};

struct GameConfigAchievement {
  int nId = 0;
  std::string title;    // language key
  std::string context;  // language key
  int rewardType = 0;
  int rewardCount = 0;
  int achievementType = 0;
  int maxCount = 0;
  int pram0 = 0;  // an item type, a world or a death type, by achievementType
  int index = 0;
};

// Both texts are JSON objects joined by "&".
struct GameConfigStep {
  int typeid_ = 0;
  std::string trigger;
  std::string operate;
};

struct GameConfigTutorial {
  int nId = 0;
  int nPreId = 0;
  std::vector<GameConfigStep> steps;
};

// What a weighted draw needs of its entries.
template <typename T>
concept IWeight = requires(const T& entry) { int{entry.GetWeight()}; };

}  // namespace quib
