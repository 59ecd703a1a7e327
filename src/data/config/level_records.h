// The records of the world and level tables.
#pragma once

#include <string>
#include <vector>

namespace quib {

struct GameConfigBossText {
  std::string bossColor;
  std::string bossOutlineColor;
};

struct GameConfigWorld {
  enum class WORLD { BEGINNER, GREENFIELD, DESERT, SNOWFIELD, HELLWORLD, SKY };

  int nId = 0;
  WORLD World{};
  std::string sWorldName;  // language key
  std::string sWorldDes;
  std::string uiThemeName;       // the world map's component in the Lobby package
  bool isUnLock = false;         // open at all; the player's progress adds its own rule
  std::string worldResRootPath;  // prefix of the world's resources
  std::string heroRunEffect;
  std::vector<GameConfigBossText> bossTexts;
};

// So many of one item type.
struct GameConfigReward {
  int typeId = 0;
  int value = 0;
};

// One thing in a world map's chest.
struct GameConfigRewardsBox {
  int typeId = 0;
  int value = 0;
};

struct GameConfigLevel {
  int nId = 0;  // world * 100 + nWorldLevel
  int nWorldId = 0;
  int nWorldLevel = 0;  // from 1
  std::string sLevelName;
  std::string sLevelDes;
  std::string sLevelPrefabName;  // the map object
  int nLevelTime = 0;            // seconds
  int unlockLevel = 0;           // the level to win first; 0 for none
  int nLevelBonusLifeCnt = 0;
  int nMaxBulletGetCnt = 0;  // capacity from which a bullet bag is refused while full
  int nBulletId = 0;
  int nBulletCnt = 0;
  std::vector<GameConfigReward> rewards;  // the first entry is paid for the first win
  int nPlayCost = 0;                      // vitality
  int rewardsBoxId = 0;                   // the chest's look; 0 for no chest
  std::vector<GameConfigRewardsBox> rewardsBoxs;
  int unlockStar = 0;  // stars needed, over all worlds
  std::string mapColliderPrefabName;
  std::string backgroundPrefabName;
  std::string monsterPrefabName;
  std::string bodyPrefabName;
  std::string itemPrefabName;
  std::string groundPrefabName;
  std::string trapPrefabName;
  std::string HideCave;
  int CameraType = 0;  // 1 stops the camera at the map's top
  float CameraColor_r = 0;
  float CameraColor_g = 0;
  float CameraColor_b = 0;
  std::string weatherPrefabName;
  float CameraMaxXAwake = 0;  // limits at the start; 0 keeps the map's bound
  float CameraMinXAwake = 0;
  float CameraMaxXIn = 0;  // limits inside the boss's arena
  float CameraMinXIn = 0;
  float CameraMaxXOut = 0;  // limits after leaving the arena
  float CameraMinXOut = 0;
  float HeroPosX = 0;
  float HeroPosY = 0;
};

}  // namespace quib
