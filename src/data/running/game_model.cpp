/*
 * Keeps the counters of the current run and two stored level numbers. LevelModelInit fills the
 * counters from the level's row, the selected hero and the earlier progress; the setters change
 * them during play, and SaveLevelModel passes them to LevelManager. The counters live in memory
 * alone, while the two level numbers go to PrefsManager as they change.
 */
#include "data/running/game_model.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/config/cfg_managers.h"
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "data/saturate.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"

namespace quib {

// The numbers are stored unsigned: one too large for an int, such as 3000000000, becomes
// 2147483647 instead of turning negative.
GameModel::GameModel()
    : curNormalLevel_(Saturate(
          PrefsManager::inst().GetUint(PrefsKey::NORMAL_CUR_LEVEL, GameDefine::FIRST_LEVEL_ID))),
      normalFinishedLevel_(
          Saturate(PrefsManager::inst().GetUint(PrefsKey::NORMAL_FINISHED_LEVEL))) {}

void GameModel::LevelModelInit(int worldId, int levelInWorld,
                               std::vector<ItemCollectInfo> autoUseItems, bool isShowLevelStartAd) {
  const int id = worldId * GameDefine::LEVEL_ID_MASK + levelInWorld;
  const GameConfigLevel* config = LevelCfgManager::inst().GetLevelConfig(id);
  const LevelInfo* progress = LevelManager::inst().GetLevelInfo(id);
  if (!config || !progress) throw MissingObject("Level " + std::to_string(id));
  const GameConfigHeroSelect* hero =
      HeroCfgManager::inst().GetHeroConfig(LoginRewardModel::inst().heroSelectIndex.Get());
  if (!hero) throw MissingObject("GameConfigHeroSelect");

  // Every lookup that can fail comes before this point, so an unknown level or hero leaves the
  // previous run and its row as they were.
  levelCfg_ = config;
  // Stars and taken items start from the earlier progress, so that saving the run does not lose
  // them. Counters not named here, such as coins and gem, start at 0.
  levelData_ = GAME_LEVEL_DATA{
      .level = id,
      .life = hero->hp,
      .time = static_cast<float>(config->nLevelTime),
      .stars = progress->m_starsCnt,
      .bullets = hero->bulletCount,
      .maxBullets = hero->bulletCountMax,
      .bulletType = config->nBulletId,
      .autoUserItems = std::move(autoUseItems),
      .isShowLevelStartAd = isShowLevelStartAd,
      .starIndexs = progress->getLevelItems(),
  };
}

void GameModel::SaveLevelModel() { LevelManager::inst().SetLevelInfo(Data()); }

GAME_LEVEL_DATA& GameModel::Data() {
  if (!levelData_) throw MissingObject("GAME_LEVEL_DATA");
  return *levelData_;
}

// Looked up anew on each call, because LevelManager::Init rebuilds its entries and would leave a
// kept pointer dangling.
const LevelInfo* GameModel::levelInfo() const {
  return levelCfg_ ? LevelManager::inst().GetLevelInfo(levelCfg_->nId) : nullptr;
}

int GameModel::CurLevel() const {
  return levelData_ ? levelData_->level : GameDefine::FIRST_LEVEL_ID;
}

// LevelModelInit copies the stored star count unchecked, so the range is enforced here as well as
// in the setter.
int GameModel::CurLevelStars() const {
  return levelData_ ? std::clamp(levelData_->stars, 0, kStarsPerLevel) : 0;
}

// The row is set whenever the counters are, as LevelModelInit sets both. With 120 seconds allowed
// and 90 left, this gives 30.
float GameModel::CurLevelUseTime() const {
  return levelData_ ? static_cast<float>(levelCfg_->nLevelTime) - levelData_->time : 0;
}

// Before the first level Data throws, so no message goes out. An unchanged value is still
// announced.
void GameModel::SetAndAnnounce(int GAME_LEVEL_DATA::* counter, int value) {
  Data().*counter = value;
  Message::Send(MsgType::ITEM_CHANGE);
}

void GameModel::SetCurCharLife(int life) { SetAndAnnounce(&GAME_LEVEL_DATA::life, life); }

void GameModel::SetCurLevelCoins(int coins) { SetAndAnnounce(&GAME_LEVEL_DATA::coins, coins); }

void GameModel::SetCurLevelApples(int bullets) {
  SetAndAnnounce(&GAME_LEVEL_DATA::bullets, std::max(bullets, 0));
}

void GameModel::SetCurLevelMaxApples(int capacity) {
  SetAndAnnounce(&GAME_LEVEL_DATA::maxBullets, capacity);
}

void GameModel::SetCurLevelStars(int stars) {
  SetAndAnnounce(&GAME_LEVEL_DATA::stars, std::clamp(stars, 0, kStarsPerLevel));
}

// An id enters the list once: with {1} taken, 2 gives false and leaves {1, 2}; 2 again gives true
// and adds nothing.
bool GameModel::SetLevelItemGot(int id) {
  if (IsLevelItemGoted(id)) return true;
  Data().starIndexs.push_back(id);
  return false;
}

bool GameModel::IsLevelItemGoted(int id) { return std::ranges::count(Data().starIndexs, id) > 0; }

void GameModel::SetCurNormalLevel(int level) {
  if (level == curNormalLevel_) return;
  curNormalLevel_ = level;
  PrefsManager::inst().SetUint(PrefsKey::NORMAL_CUR_LEVEL, level);
  SendEvent(GameEvent::NORMAL_CUR_LEVEL_CHANGE);
}

// After level 7, a call with 5 or 7 neither stores nor announces; one with 9 does both.
void GameModel::SetNormalFinishedLevel(int level) {
  if (level <= normalFinishedLevel_) return;
  normalFinishedLevel_ = level;
  PrefsManager::inst().SetUint(PrefsKey::NORMAL_FINISHED_LEVEL, level);
  SendEvent(GameEvent::NORMAL_LEVEL_FINISHED);
}

}  // namespace quib
