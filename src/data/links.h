#pragma once

#include <string>

#include "engine/core/engine.h"
#include "framework/engine_names.h"

namespace quib {

// All that the game's data asks of later rows. The application fills it in before the tables load;
// a link left empty does nothing.
struct DataLinks {
  static DataLinks& Get() { return Singleton<DataLinks>(); }

  // Allows interstitials.
  Action unlockAd;
  // (source, onReward, onClosedOrFail). Neither callback runs when no video can be shown.
  Delegate<const std::string&, Action, Action> showVideo;
  Action initTutorials;
  Delegate<int> finishTutorial;
  // Schedules the local notifications, at quit.
  Action registGameNotify;
};

// Ties the player's state to the life of the Core and of the save file, and gives the framework its
// view of the tables and the texts. Call it once, before the Core's first frame.
void ConnectDataToFramework();

}  // namespace quib
