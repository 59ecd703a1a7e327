// The tables that are read by id. Each is indexed on first use, which must follow the load; a
// lookup gives null for an id without a row.
#pragma once

#include <string>
#include <vector>

#include "data/config/game_config.h"
#include "engine/core/engine.h"

namespace quib {

template <typename Manager, typename Record, std::vector<Record> GameConfigAll::* List>
class CfgManager {
 public:
  static const Manager& inst() { return engine::Singleton<Manager>(); }

  const Record* GetConfig(int nId) const { return data_.Find(nId); }
  int GetCount() const { return static_cast<int>(data_.rows().size()); }

 private:
  KeyedTable<Record> data_ = GameConfig::ConvertList2Dict(GameConfig::getConfig().*List);
};

struct HeroCfgManager
    : CfgManager<HeroCfgManager, GameConfigHeroSelect, &GameConfigAll::heroSelects> {
  const GameConfigHeroSelect* GetHeroConfig(int nId) const { return GetConfig(nId); }
};
struct BetCfgManager : CfgManager<BetCfgManager, GameConfigBet, &GameConfigAll::bets> {};
struct DailyRewardCfgManager
    : CfgManager<DailyRewardCfgManager, GameConfigDailyReward, &GameConfigAll::dailyRewards> {};
struct PushRewardCfgManager
    : CfgManager<PushRewardCfgManager, GameConfigPushReward, &GameConfigAll::pushRewards> {};
struct AchievementCfgManager
    : CfgManager<AchievementCfgManager, GameConfigAchievement, &GameConfigAll::achievements> {};

class LevelCfgManager {
 public:
  static const LevelCfgManager& inst() { return engine::Singleton<LevelCfgManager>(); }
  LevelCfgManager();

  const GameConfigLevel* GetLevelConfig(int levelId) const { return levelData_.Find(levelId); }
  const GameConfigWorld* GetWorldConfig(int worldIndex) const {
    return worldData_.Find(worldIndex);
  }

  // The id of a world's level, or -1.
  int GetLevel(int world, int worldLevel) const;
  // Both give 0 for a level without a row.
  int GetWorldId(int level) const;
  int GetWorldLevel(int level) const;

  bool GetWorldIsUnLock(int worldIndex) const;
  // In table order.
  std::vector<int> GetLevelsList(int worldId) const;
  // Whether a level follows in this world or starts the next.
  bool HasNextLevel(int world, int level) const;
  bool HasLevelBossEffectShown(int world, int level) const { return HasNextLevel(world, level); }

  // The name that players see: 105 is "2-05".
  std::string GetWorldAndLevelStr(int curLevel) const;
  // The name in analytics: 105 is "1-5".
  std::string GetLevelIdStr(int levelId) const;

 private:
  KeyedTable<GameConfigLevel> levelData_;
  KeyedTable<GameConfigWorld> worldData_;
};

}  // namespace quib
