// All of the game's tables, and their decoding from the wire format.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/config/item_records.h"
#include "data/config/level_records.h"
#include "data/config/reward_records.h"

namespace quib {

// Every list keeps the file's order.
struct GameConfigAll {
  std::vector<GameConfigRewardPool> rewardPools;
  std::vector<GameConfigInit> inits;
  std::optional<GameConfigConstant> constants;
  std::vector<GameConfigActor> actors;
  std::vector<GameConfigWorld> worlds;
  std::vector<GameConfigLevel> levels;
  std::vector<GameConfigSound> sounds;
  std::vector<GameConfigTutorial> tutorials;
  std::vector<GameConfigInnerItem> innerItems;
  std::vector<GameConfigBullet> bullets;
  std::vector<GameConfigReviveCost> reviveCosts;
  std::vector<GameConfigMerchandise> merchandises;
  std::vector<GameConfigUserItem> userItems;
  std::vector<GameConfigShop> shops;
  std::vector<GameConfigHeroSelect> heroSelects;
  std::vector<GameConfigBet> bets;
  std::vector<GameConfigDailyReward> dailyRewards;
  std::vector<GameConfigPushReward> pushRewards;
  std::vector<GameConfigAchievement> achievements;
};

// Decodes one inflated GameConfigAll message; nothing when the bytes are not one.
std::optional<GameConfigAll> DecodeTables(std::string_view message);

}  // namespace quib
