#pragma once

#include <optional>
#include <vector>

#include "data/running/game_level_data.h"
#include "engine/core/engine.h"
#include "framework/messages/model_base.h"

namespace quib {

struct GameConfigLevel;
struct LevelInfo;

enum class GameEvent {
  NORMAL_CUR_LEVEL_CHANGE,
  NORMAL_CUR_LEVEL_DATA_UPDATE,
  NORMAL_LEVEL_FINISHED
};

// The level being played, or the last one played. Before the first, the counters throw
// MissingObject, unless their comment gives a value.
class GameModel : public ModelBase<GameEvent> {
 public:
  static GameModel& inst() { return Singleton<GameModel>(); }
  GameModel();

  // Starts a run with the selected hero. Throws MissingObject for an unknown level.
  void LevelModelInit(int worldId, int levelInWorld, std::vector<ItemCollectInfo> autoUseItems,
                      bool isShowLevelStartAd);
  // Hands the finished run to the level progress.
  void SaveLevelModel();

  // Null before the first level.
  GAME_LEVEL_DATA* levelData() { return levelData_ ? &*levelData_ : nullptr; }
  const GameConfigLevel* levelCfg() const { return levelCfg_; }
  const LevelInfo* levelInfo() const;

  int CurLevel() const;           // 1 before the first level
  int CurLevelStars() const;      // 0 to 3; 0 before the first level
  float CurLevelUseTime() const;  // seconds; 0 before the first level
  int CurCharLife() { return Data().life; }
  float CurLevelTime() { return Data().time; }
  int CurLevelCoins() { return Data().coins; }
  int CurLevelGem() { return Data().gem; }
  int CurLevelApples() { return Data().bullets; }
  int CurLevelMaxApples() { return Data().maxBullets; }
  const std::vector<ItemCollectInfo>& CurAutoUseItem() { return Data().autoUserItems; }
  bool IsShowLevelStartAd() { return Data().isShowLevelStartAd; }

  // These send ITEM_CHANGE.
  void SetCurCharLife(int life);
  void SetCurLevelCoins(int coins);
  void SetCurLevelApples(int bullets);  // never below 0
  void SetCurLevelMaxApples(int capacity);
  void SetCurLevelStars(int stars);  // kept within 0 to 3
  // These do not.
  void SetCurLevelTime(float seconds) { Data().time = seconds; }
  void SetCurLevelGem(int gems) { Data().gem = gems; }

  // Notes a level item as taken, and tells whether it already was.
  bool SetLevelItemGot(int id);
  bool IsLevelItemGoted(int id);

  // The level that the lobby enters next. The Init form neither stores nor announces.
  int CurNormalLevel() const { return curNormalLevel_; }
  void SetCurNormalLevel(int level);
  void InitNormalCurGameLevel(int level) { curNormalLevel_ = level; }
  // Only ever rises.
  int NormalFinishedLevel() const { return normalFinishedLevel_; }
  void SetNormalFinishedLevel(int level);
  void InitNormalFinishedLevel(int level) { normalFinishedLevel_ = level; }

  float CurLevelProgress = 0;  // percent of the way through the level
  int LobbyHeroIndex = -1;     // the id of the level that the lobby last entered

 private:
  GAME_LEVEL_DATA& Data();
  void SetAndAnnounce(int GAME_LEVEL_DATA::* counter, int value);

  std::optional<GAME_LEVEL_DATA> levelData_;
  const GameConfigLevel* levelCfg_ = nullptr;
  int curNormalLevel_;
  int normalFinishedLevel_;
};

}  // namespace quib
