/*
 * Answers the pause window from the level id that GameModel holds, and the revive window from a
 * cost table read once, when ReviveModel is built.
 */
#include "data/running/level_window_models.h"

#include "data/config/cfg_managers.h"
#include "data/running/game_model.h"

namespace quib {

int PauseModel::GetWorldIndex() {
  return LevelCfgManager::inst().GetWorldId(GameModel::inst().CurLevel());
}

int PauseModel::GetLevelIndexInWorld() {
  return LevelCfgManager::inst().GetWorldLevel(GameModel::inst().CurLevel());
}

ReviveModel::ReviveModel()
    : costData_(GameConfig::ConvertList2Dict(GameConfig::getConfig().reviveCosts)) {}

int ReviveModel::GetReviveCost(int counts) const {
  const GameConfigReviveCost* cost = costData_.Find(counts);
  return cost ? cost->nValue : GetLastValue();
}

// Last by position in the table, not by highest count; an empty table makes reviving cost 0.
int ReviveModel::GetLastValue() const {
  return costData_.rows().empty() ? 0 : costData_.rows().back().nValue;
}

}  // namespace quib
