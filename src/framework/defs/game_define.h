// The game's fixed numbers, and the few switches that change while it runs.
#pragma once

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/named_enum.h"
#include "engine/scene/routine.h"
#include "framework/defs/item_type.h"
#include "framework/defs/layer_type.h"
#include "framework/engine_names.h"

namespace quib::GameDefine {

NAMED_ENUM(Direction, NONE, LEFT, RIGHT, UP, DOWN);
NAMED_ENUM(FrameRate, Low, Medium, High);

// Keys of the engine's preferences.
inline constexpr char KEY_FULL_AD_GROUP_INDEX[] = "KEY_FULL_AD_GROUP_INDEX_v1";
inline constexpr char KEY_FULL_AD_GROUP_MAX[] = "KEY_FULL_AD_GROUP_MAX_v1";

// A level's id is its world times the mask, plus its number in that world.
inline constexpr int LEVEL_ID_MASK = 100;
inline constexpr int FIRST_WORLD_ID = 0;
inline constexpr int FIRST_LEVEL_ID = 1;

// The levels after which offers, ads and prompts begin.
inline constexpr int GAME_REWARD_LEVEL = 1;
inline constexpr int APP_AD_SHOW_UNLOCK_LEVEL = 1;
inline constexpr int APP_AD_SHOW_REWARD_UNLOCK_LEVEL = 2;
inline constexpr int LOGIN_REWARD_LEVEL = 102;
inline constexpr int APP_RATE_UNLOCK_PARAMT = 4;
// Levels to complete in a new week before the rating prompt returns.
inline constexpr int APP_RATE_WEEK_PARAMT = 3;
inline constexpr bool IS_BEGINNER_FIRST_REWARD = true;

// Seconds of play after which interstitials unlock.
inline constexpr float APP_AD_SHOW_UNLOCK_PLAY_TIME = 180;
// Seconds in the background after which the return shows an ad, and pauses the level.
inline constexpr int APP_RESUME_TIME_AD = 0;
inline constexpr int APP_RESUME_TIME_PAUSE = 5;
// Seconds within which a second press is a double press.
inline constexpr float DOUBLE_TIME = 0.2f;
// Seconds left at which a level warns of its time limit.
inline constexpr float GAME_WARNING_TIME = 5;

// One tile, in world units.
inline constexpr float TileBite = 0.64f;

// When true, every level counts as complete and unlocked.
inline constexpr bool IS_DEV_DEBUG = false;

// The boosts offered on entering a level, and the count shown for each.
inline constexpr std::array EnterLevelItems{ItemType::LIFE, ItemType::INVINCIBLE,
                                            ItemType::BULLET_BAG};
inline constexpr std::array EnterLevelItemsCnt{1, 1, 30};

inline constexpr EndOfFrame EndFrame;

// Frames a second. Throws std::out_of_range for a value that is no setting.
constexpr int FrameRateDic(FrameRate rate) {
  return std::array{25, 35, 45}.at(static_cast<std::size_t>(rate));
}

// Where feedback mail goes.
std::string EAMIL_FEEFBACE_DIR();

struct SwitchValues {
  // Whether the A group needs a network for the levels beyond CHECK_NETWORK_LEVEL.
  bool IS_CHECK_NETWORK = false;
  int CHECK_NETWORK_LEVEL = 105;
  // The language whose players are drawn into test groups, and the probability of the A group.
  std::string ACTIVE_LANGUAGE = "pt";
  float AB_TEST_GROUP_RATIO = -1;
  // Shows exceptions in a dialog, as a debug build does.
  bool TEST_CRASH = false;
  // The lobby has offered the login reward in this run. The others are set remotely.
  bool IsPoppuLoginReward = false;
};

inline SwitchValues& Switches() { return Singleton<SwitchValues>(); }

}  // namespace quib::GameDefine
