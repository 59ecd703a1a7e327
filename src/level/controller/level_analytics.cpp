/*
 * Reports the course of a level to analytics. Each sending method builds one event, marked with
 * the running level's name, from its arguments and from the current state of the run, the progress
 * and the player's items. Nothing is changed here, but values are read at the moment of the call,
 * so an event has to be sent while the level it describes is still the loaded one.
 */
#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "engine/tilemap/map_object.h"
#include "framework/analytics/analytics_tool.h"
#include "level/controller/game_controller.h"

namespace quib {
namespace {

using namespace AnalyticsDefine;
using AnalyticsTool::EventBuild;

// Four events share this key, so a death, revival, surrender or restart can be compared by place.
constexpr char kPositionX[] = "position_x";

std::string NameOf(int levelId) { return LevelCfgManager::inst().GetLevelIdStr(levelId); }

// The player's whole stock at this moment, not what the level has brought in.
int Held(ItemType item) { return CharModel::inst().GetItemCnt(item); }

// One digit for each boost, 1 when it was chosen at the entry.
std::string ChosenBoosts() {
  // Read from the list chosen at the entry, not from the stock, so the answer stays the same after
  // the boosts are spent.
  const auto& chosen = GameModel::inst().CurAutoUseItem();
  std::string digits;
  // The order fixes the meaning of each digit: LIFE and BULLET_BAG without INVINCIBLE give "101".
  // As text, the value keeps its leading zeros, as in "001".
  for (const ItemType boost : {ItemType::LIFE, ItemType::INVINCIBLE, ItemType::BULLET_BAG}) {
    const auto isBoost = [&](const ItemCollectInfo& item) { return item.itemType == boost; };
    digits += std::any_of(chosen.begin(), chosen.end(), isBoost) ? '1' : '0';
  }
  return digits;
}

}  // namespace

void GameController::SendEventLevelStart() const {
  EventBuild(LEVEL_START, {{LEVEL, NameOf(levelId_)},
                           {"maxlv", LevelManager::inst().GetMaxLevelIdStr()},
                           {"life", GameModel::inst().CurCharLife()},
                           {"coin", Held(ItemType::COIN)},
                           {"diamond", Held(ItemType::GEM)},
                           {"vitality", Held(ItemType::VITALITY)},
                           {"extra", ChosenBoosts()},
                           {"star", Held(ItemType::STAR)}});
}

// Mixes two kinds of amounts: "coin" is the whole stock, while the keys ending in "_win" come from
// this run. Send it before PreloadLevel sets up the model for another level.
void GameController::SendEventLevelFinish() const {
  GameModel& run = GameModel::inst();
  EventBuild(LEVEL_FINISH, {{LEVEL, NameOf(levelId_)},
                            {"maxlv", LevelManager::inst().GetMaxLevelIdStr()},
                            {"life", run.CurCharLife()},
                            {LEVEL_TIME, run.CurLevelUseTime()},
                            {"coin", Held(ItemType::COIN)},
                            {"diamond_win", run.CurLevelGem()},
                            {"coin_win", run.CurLevelCoins()},
                            {"star_win", run.CurLevelStars()}});
}

// Covers harm that the hero survives as well as deaths; "fatal" tells them apart.
void GameController::SendEventLevelPunished(DeathType punishType, const std::string& enemyName,
                                            Vec2 place, bool isDie) const {
  EventBuild(LEVEL_PUNISHED, {{"type", EnumName(punishType)},
                              {"enemy", enemyName},
                              {kPositionX, place.x},
                              {"position_y", place.y},
                              {LEVEL, NameOf(levelId_)},
                              {"fatal", isDie}});
}

void GameController::SendEventLevelRevive(const Object& checkPoint, Vec2 deadAt,
                                          const std::string& revivePayment) const {
  // A checkpoint that belongs to a map object is named by that object's id, such as "42"; any
  // other goes by its own name. The position sent is where the hero died, not where the flag
  // stands.
  const Ref<TmxObject> flag = checkPoint.GetAbove<TmxObject>();
  EventBuild(LEVEL_REVIVE, {{"flag", flag ? std::to_string(flag->id) : checkPoint.name},
                            {kPositionX, deadAt.x},
                            {LEVEL, NameOf(levelId_)},
                            {"payment", revivePayment}});
}

void GameController::SendEventLevelGiveup(Vec2 deadAt) const {
  EventBuild(LEVEL_GIVEUP, {{kPositionX, deadAt.x}, {LEVEL, NameOf(levelId_)}});
}

void GameController::SendEventLevelRestart(Vec2 deadAt, const std::string& source) const {
  EventBuild(LEVEL_RESTART,
             {{kPositionX, deadAt.x}, {LEVEL, NameOf(levelId_)}, {"source", source}});
}

}  // namespace quib
