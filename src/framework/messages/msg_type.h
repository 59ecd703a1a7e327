#pragma once

#include <cstdint>

#include "engine/core/named_enum.h"

namespace quib {

// The keys of the message bus, each with its payload if it has one.
enum class MsgType : std::uint8_t {
  CLOUD_FADE_OVER = 0,
  COIN_FLY_END = 1,
  ADS_STATE_CHANGE = 3,
  PASS_NORMAL_LEVEL = 4,
  ADS_WATCH_CHANGE = 5,  // bool: an ad is showing
  APP_RESUME = 7,
  CLAIM_REWARD = 8,  // MsgClaimRewardAction
  CLAIM_REWARD_SHOW = 9,
  EXCHANGE_ITEM = 10,  // MsgExchangeItemAction
  CLOSE_LOADING_TIP = 11,
  ACHIEVEMENT_COMPLATE = 12,  // std::optional<int>: the achievement's key
  GAME_INITIALIZED = 13,
  GAME_PLAY_STATE = 14,  // bool: play runs
  GAME_REVIVAL = 15,
  LEVEL_INITIALIZED = 16,
  ITEM_COLLECT = 17,  // ItemCollectInfo
  ITEM_USE = 18,      // ItemCollectInfo
  ITEM_CHANGE = 19,
  CHECK_POINT_RECORD = 20,
  CHECK_POINT_ITEM_USED = 21,
  FAKE_GAME_PAD_KEY_DOWN = 22,  // MsgSubType: a key
  FAKE_GAME_PAD_KEY_UP = 23,    // MsgSubType: a key
  GAME_PAD_KEY_DOUBLE = 24,     // MsgSubType: a key
  GAME_PAD_KEY_DOWN = 25,       // MsgSubType: a key
  GAME_PAD_KEY_UP = 26,         // MsgSubType: a key
  GAME_PAD_STATUS = 27,         // MsgSubType: ACTIVE or INACTIVE
  CAMERA_ACTION = 28,           // MsgCameraAction
  OPEN_UI = 29,                 // MsgWindowsChange
  CLOSE_UI = 30,                // MsgWindowsChange
  GAME_UI_ACTION = 31,          // MsgSubType
  FINDING_STAR = 32,            // bool
  HERO_INJURED = 33,
  SWITCH_DIR = 34,          // int: the way the hero faces
  KILL_SOMEONE = 35,        // MsgKillSomeOne
  KILL_CHANGE_HP = 36,      // MsgKillSomeOne, once the hit has been applied
  TRANSFER = 37,            // MsgSubType: ACTIVE or INACTIVE
  CHANGE_BRAIN = 38,        // MsgOneChangeBrain
  TURN_TO_BULLET = 39,      // MsgOneTurnToBullet
  BOSS1_STORM_ATTACK = 40,  // MsgStormAttack
  BOSS_DEAD = 41,           // MsgBossDead
  BOSS_APPEAR = 42,         // MsgBossAppear
  BOSS_BULLET_COLLECTED = 43,
};

// A payload, never a key.
NAMED_ENUM(MsgSubType, LEFT_KEY, RIGHT_KEY, JUMP_KEY, ATTACK_KEY, ACTIVE, INACTIVE,
           CAMERA_NO_OFFSET, CAMERA_HAS_OFFSET, CAMERA_FREEZE, CAMERA_ACTIVE, CAMERA_LOADING_OPEN,
           CAMERA_LOADING_CLOSE, CAMERA_FOCUS_ON, CAMERA_FOCUS_OFF, CAMERA_SHAKE, CAUTION_LEFT,
           CAUTION_RIGHT, SHOW_GAME_READY, HIDE_LOBBY, SHOW_LOBBY);

}  // namespace quib
