/*
 * Answers questions about levels and worlds from two tables indexed by id. A level has both an id
 * and a place within its world; GetLevel goes from place to id by scanning the rows, while
 * GetWorldId and GetWorldLevel go back through the index.
 */
#include "data/config/cfg_managers.h"

#include <fmt/core.h>

namespace quib {

// Indexes the tables in force at the first use; a later SetConfig does not reach these two
// members. Throws MissingObject if nothing is loaded.
LevelCfgManager::LevelCfgManager()
    : levelData_(GameConfig::ConvertList2Dict(GameConfig::getConfig().levels)),
      worldData_(GameConfig::ConvertList2Dict(GameConfig::getConfig().worlds)) {}

int LevelCfgManager::GetLevel(int world, int worldLevel) const {
  for (const GameConfigLevel& level : levelData_.rows()) {
    if (level.nWorldId == world && level.nWorldLevel == worldLevel) return level.nId;
  }
  return -1;
}

int LevelCfgManager::GetWorldId(int level) const {
  const GameConfigLevel* config = GetLevelConfig(level);
  return config ? config->nWorldId : 0;
}

int LevelCfgManager::GetWorldLevel(int level) const {
  const GameConfigLevel* config = GetLevelConfig(level);
  return config ? config->nWorldLevel : 0;
}

bool LevelCfgManager::GetWorldIsUnLock(int worldIndex) const {
  const GameConfigWorld* config = GetWorldConfig(worldIndex);
  return config && config->isUnLock;
}

std::vector<int> LevelCfgManager::GetLevelsList(int worldId) const {
  std::vector<int> ids;
  for (const GameConfigLevel& level : levelData_.rows()) {
    if (level.nWorldId == worldId) ids.push_back(level.nId);
  }
  return ids;
}

bool LevelCfgManager::HasNextLevel(int world, int level) const {
  // Here `level` is the place within the world, not an id. GetLevel's -1 finds no row, so the
  // lookup gives null and the next world's level 1 is tried.
  return GetLevelConfig(GetLevel(world, level + 1)) || GetLevelConfig(GetLevel(world + 1, 1));
}

std::string LevelCfgManager::GetWorldAndLevelStr(int curLevel) const {
  // An unknown level reads "1-00" here, but "0-0" in GetLevelIdStr, which does not add 1 to the
  // world.
  return fmt::format("{}-{:02}", GetWorldId(curLevel) + 1, GetWorldLevel(curLevel));
}

std::string LevelCfgManager::GetLevelIdStr(int levelId) const {
  return fmt::format("{}-{}", GetWorldId(levelId), GetWorldLevel(levelId));
}

}  // namespace quib
