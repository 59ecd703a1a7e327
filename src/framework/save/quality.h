#pragma once

#include "framework/defs/game_define.h"

// The player's frame-rate setting, which is also the switch for cosmetic effects.
namespace quib::Quality {

// A stored number that is no setting reads as Low.
GameDefine::FrameRate Get();
// Stores it and has the engine run at that rate.
void Set(GameDefine::FrameRate rate);
inline bool ShowsEffects() { return Get() != GameDefine::FrameRate::Low; }

}  // namespace quib::Quality
