#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/level_records.h"
#include "framework/core/singletons.h"
#include "framework/defs/death_type.h"
#include "framework/defs/item_type.h"

namespace engine {
class Camera;
class TileMap;
class TmxObject;
}  // namespace engine

namespace quib {

class ILoading;
struct LevelInfo;

// The first argument of the LOBBY window: which level point it enters by itself.
NAMED_ENUM(AUTO_ENTER, NONE, CURRENT, NEXT);
// The argument of the GAME_REWARD window.
NAMED_ENUM(GameRewardType, lackOfItem, daily, boss);

// Runs a level from the moment the player picks it to its result:
//
//   EnterLevel -> (entry window) -> PreloadLevel -> (scene "Game") -> LoadMap -> (HUD) ->
//   CheckGameStart -> play -> GameWin or GameFail -> (result window) -> ToLobby
class GameController final : public BehaviourSingleton<GameController> {
 public:
  enum class GameResult { NONE, WIN, FAILD };
  enum class MapPosType { MAIN, SUB };
  struct CheckPoint {
    Vec2 heroPos;
  };

  // --- Into a level ---

  void EnterLevel(int levelId, bool isShowLevelStartAd);
  // Runs `onSucceed` now, or once the player has paid for the stars that are lacking.
  void CheckStar(const LevelInfo& info, int levelId, const Action& onSucceed);
  void PreloadLevel(int worldId, int levelInWorld, bool isShowLevelStartAd,
                    std::vector<ItemCollectInfo> autoUseItems);
  // Returns at once; `isLoadMap` tells when the map stands.
  void LoadMap(const Ref<Camera>& camera);
  void CheckGameStart();

  // --- During play ---

  int LevelId() const { return levelId_; }
  bool isGameRunning() const;
  bool isGameWin() const { return gameResult == GameResult::WIN; }
  Ref<TileMap> GetTiledMap() const;
  // The first map object of that name, or null.
  Ref<TmxObject> GetTiledObject(const std::string& name) const;
  void SaveCheckPoint(Vec2 heroPos) { checkpoint = CheckPoint{heroPos}; }
  // Takes the hero through a pipe. The pipe runs it.
  Routine Transfer(Ref<Object> hero, Vec2 inPoint, Vec2 outPoint);
  // Closes the curtain, or opens it.
  static Routine PlayCutToAnim(bool active);

  // --- The end ---

  // Spends a life; true when there was none.
  bool IsGameOver();
  // Opens the revive window or the failed window.
  void GameFail();
  int GetReviveCounts() const;
  void Revival();
  // The door is reached; GameWin follows, and acts once a level.
  void SetGameWin() { gameResult = GameResult::WIN; }
  void GameWin();
  void ToLobby(bool isNext);

  // --- Analytics ---

  void SendEventLevelStart() const;
  void SendEventLevelFinish() const;
  void SendEventLevelPunished(DeathType punishType, const std::string& enemyName, Vec2 place,
                              bool isDie) const;
  void SendEventLevelRevive(const Object& checkPoint, Vec2 deadAt,
                            const std::string& revivePayment) const;
  void SendEventLevelGiveup(Vec2 deadAt) const;
  void SendEventLevelRestart(Vec2 deadAt, const std::string& source) const;

  std::optional<CheckPoint> checkpoint;
  GameResult gameResult = GameResult::NONE;
  MapPosType mapPosType = MapPosType::MAIN;
  bool isLevelStart = false;
  bool isLoadMap = true;
  bool isTransfer = false;
  // The key under which revivals are counted.
  int LastActivateRevivePoint = 0;
  // The world that the lobby shows, and so the one being played.
  GameConfigWorld::WORLD WorldType = GameConfigWorld::WORLD::BEGINNER;

 private:
  // Throws when the table has no row for the running level.
  const GameConfigLevel& LevelConfig() const;
  void GameRun();
  void CheckGameReward(int level) const;
  void CheckAutoUsedItems() const;
  bool CanPlaceResurrect();
  // Counts the offer when it is made.
  bool MayOfferRevival();

  void OnMapArrived(const Ref<Object>& mapObject, const Ref<Camera>& camera);
  void SetTiledMap(TileMap& map);
  Routine WaitForInit(Ref<Object> mapObject);
  Routine LoadMapObject(std::string path, std::string name, Delegate<Object&> action = {});
  Routine LoadHero();
  // The parts below the object that finish loading by themselves.
  static std::vector<Ref<ILoading>> GetAllLoading(const Object& obj);
  Routine CreatePart(std::string path, std::string name, Delegate<Object&> action);

  int levelId_ = 0;
  bool hasWon_ = false;
  // From the way back to the lobby until the next level is loaded: nothing is played any more.
  bool isLeaving_ = false;
  Ref<TileMap> mainTiledMap_;
  Ref<TileMap> subTiledMap_;
  std::map<std::string, Ref<TmxObject>> tiledObjects_;
  std::map<int, int> revivePointCounts_;
};

}  // namespace quib
