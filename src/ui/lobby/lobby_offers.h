// What the lobby puts before the player unasked.
#pragma once

#include "engine/scene/routine.h"

namespace quib::LobbyOffers {

// Opens the gift that a notification promised: the evening's, or the consolation for a lost boss
// fight. Only the first call of a run does anything.
void CheckReward();

// Whether to bring up the login reward now. A yes counts as having done so for this run.
bool ShowLoginReward();

// Without end: shows the native banner, except while a window needs its room.
engine::Routine CheckBanner();

}  // namespace quib::LobbyOffers
