// The records of the constants and of the item, shop and sound tables.
#pragma once

#include <string>
#include <vector>

namespace quib {

// The TYPE_ fields are item types, the TXT_ fields language keys.
struct GameConfigConstant {
  int TYPE_COIN = 0;
  int TYPE_RATTAN = 0;
  int TYPE_BULLET = 0;
  int TYPE_INVINCIBLE = 0;
  int TYPE_TIME = 0;
  int TYPE_MAGNET = 0;
  int TYPE_LIFE = 0;
  int TYPE_STAR = 0;
  int TYPE_PIG = 0;
  int TYPE_BIG = 0;
  int TYPE_GEM = 0;
  int TYPE_VITALITY = 0;
  int TYPE_BULLET_BAG = 0;
  int TYPE_AD_VIDEO = 0;  // stands for watching a rewarded video; 0 or less
  int MAX_VITALITY = 0;
  int RECOVER_VITALITY_TIME = 0;  // seconds a step
  int RECOVER_VITALITY_NUM = 0;   // points a step
  float HERO_ATTACK_CD = 0;       // seconds between shots
  int RATE_COIN_TO_GEM = 0;
  int AD_EXTRA_FIRST_REWARD = 0;  // multiplier after a video
  int AD_EXTRA_BOX_REWARD = 0;    // multiplier after a video
  int AD_BOX_GEM_REWARD = 0;
  int LOGIN_REWARD_LEVEL = 0;
  int GAME_REWARD_LEVEL = 0;
  int REWARD_POOL_LEVEL_START_ID = 0;
  int REWARD_POOL_LOGIN_ID = 0;
  std::string TXT_LB_Version;
  std::string TXT_LB_RES_LACK;
  std::string TXT_LB_COIN_LACK;
  std::string TXT_LB_Reward_AD_LACK;
  std::string TXT_LB_Vitality_NAME;
  std::string TXT_LB_Boosts_NAME;
  std::string TXT_LB_Gem_NAME;
  std::string TXT_LB_Coin_NAME;
  std::string TXT_LB_Common_Soon;
  std::string TXT_LB_World_Lock;
  std::string TXT_LB_Level_Not_Unlock;
  std::string TXT_LB_Time_Lack;
  std::string TXT_LB_Switch_Language;
  std::string TXT_LB_Switch_Language_Hint;
  std::string TXT_LB_Star_Lack;
  std::string TXT_LB_Yes;
  std::string TXT_LB_No;
  std::string TXT_LB_Network_Connect_Error;
  std::string TXT_LB_COLLECT_STAR_UNLOAD;
};

// One row of a new player's inventory.
struct GameConfigInit {
  int uId = 0;
  int itemId = 0;
  int itemValue = 0;
};

// How windows show an item type.
struct GameConfigUserItem {
  int uId = 0;  // the item type
  std::string name;
  std::string desc;
  std::string bigIcon;  // full name of an icon class
  std::string smallIcon;
  std::vector<int> params;  // the first is what one use gives at level entry
  std::string typeName;     // language key
  std::string titleUrl;
};

// What a brick releases for an item type.
struct GameConfigInnerItem {
  int uId = 0;
  std::string prefab;
};

struct GameConfigBullet {
  int uId = 0;
  int itemId = 0;
  std::string prefab;
};

struct GameConfigActor {
  enum class NAME {
    NONE,
    HERO,
    SNAKE,
    SKULL,
    CACTUS,
    SNOWMAN,
    HEDGEHOG,
    FISH,
    SPIDER,
    FLYSNAIL,
    BLUESNAIL,
    GREENSNAIL,
    SLIME,
    PIG,
    BOOMERANG,
    ROCK
  };

  int uId = 0;
  NAME name{};
  std::string prefab;
  std::string desc;
};

struct GameConfigShop {
  enum class SHOPTYPE { NONE, GEM, VITALITY, ITEM };

  int nId = 0;
  SHOPTYPE shopType{};
  std::string title;
  std::string titlePrefab;  // a component of the Common package
  std::string description;
};

struct GameConfigMerchandise {
  int typeId = 0;
  int shopType = 0;
  std::string icon;     // full name of an icon class
  int ConsumeType = 0;  // an item type, or TYPE_AD_VIDEO
  int ConsumeValue = 0;
  std::string Discount;  // names the badge; empty for none
  int GetType = 0;
  int GetValue = 0;
};

struct GameConfigSound {
  enum class SOUNDID {
    MUSIC_LOBBY = 2,
    MUSIC_GAME,
    MUSIC_BOSS,
    SOUND_GET_BULLET,
    SOUND_GET_GRAVITY,
    SOUND_GET_LIFE,
    SOUND_GET_MAGNET,
    SOUND_GET_NIUBILITY,
    SOUND_GET_PIG,
    SOUND_GET_TIME,
    SOUND_GET_COIN,
    SOUND_GET_STAR,
    SOUND_GET_CHESS,
    SOUND_MOSTER_DIE,
    SOUND_BLOCK_HIT,
    SOUND_JUMP_SHORT,
    SOUND_JUMP_LONG,
    SOUND_JUMP_DOUBLE,
    SOUND_JUMP_LAND,
    SOUND_HERO_DIE,
    SOUND_HERO_REVIVAL,
    SOUND_HERO_WALK,
    SOUND_GAME_FAIL,
    SOUND_GAME_WIN,
    SOUND_GAME_WIN_EFFECT,
    SOUND_CLICKT,
    SOUND_UI_CLOSE,
    SOUND_UI_OPEN,
    SOUND_CLICK_RIGHT,
    SOUND_CLICK_LEFT,
    SOUND_CLICK_ATTACK,
    SOUND_CLICK_JUMP,
    SOUND_REMING_TIME,
    SOUND_UPGRADE,
    MONKEY_SKILL1,
    MONKEY_SKILL2,
    MONKEY_SKILL3,
    MONKEY_SKILL4,
    PHARAOH_SKILL1,
    PHARAOH_SKILL2,
    PHARAOH_SKILL3,
    SNOWMAN_SKILL1,
    SNOWMAN_SKILL2,
    SNOWMAN_SKILL3,
    BOSS_WARNING,
    BOSS5_SKILL1,
    BOSS5_SKILL2,
    BOSS1_SKILL1,
    BOSS1_SKILL2,
    BOSS1_SKILL3
  };

  enum class SOUNDTYPE { MUSIC, SOUND };

  SOUNDID SoundID{};
  std::string resPath;
  bool isLoop = false;
  float volume = 0;
  SOUNDTYPE soundType{};
};

}  // namespace quib
