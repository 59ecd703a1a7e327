#pragma once

#include "engine/core/named_enum.h"

namespace quib {

// The names are the "Page" of analytics events and the window names of play scripts.
NAMED_ENUM(WindowId, NONE, PRELOAD, COMPLETE, FAILED, PAUSE, REVIVE, GAME, LOADGAME, GAME_GUIDE,
           TUTORIAL_CONTROL, STORY, FIRST_REWARD, GAME_REWARD, FINDING_STAR, HOME, LOBBY,
           SELECT_WORLD, StarLackDialog, ENTER_LEVEL_REWARD_BOX, LOGIN_REWARD, BET, AD_BOSS_REWARD,
           HERO_SELECT, ACHIEVEMENT = 24, TIPS, SETTING, EXIT, CLAIM_REWARD, ENTER_LEVEL,
           EXCHANGE_ITEM, DIALOG, EMAIL, RATE, LOADING_TIP, CLOUD_EFFECT, HINT_GUIDE,
           REWARD_AD_DIALOG, SELECT_LANGUAGE, NATIVE_BANNER, ACHIEVEMENT_TIPS, FAKE_FULL);

namespace GameDefine {

// The names are the pages of the dialog's skin.
NAMED_ENUM(DialogType, Yes, YesNo);

}  // namespace GameDefine
}  // namespace quib
