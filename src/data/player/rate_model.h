#pragma once

#include <cstdint>
#include <string>

#include "data/player/saved_value.h"
#include "engine/core/engine.h"
#include "framework/save/prefs_key.h"

namespace quib {

// Decides when the lobby may ask for a rating: first once it is unlocked, and again only after
// three whole days and three more wins after those. Also opens the store's pages.
class RateModel : public engine::Tracked {
 public:
  static RateModel& inst() { return engine::Singleton<RateModel>(); }
  RateModel();

  // Told the id of every level won.
  void UnlockRate(int levelId);
  // Whether to ask now. A yes counts as having asked.
  bool ShowRate();
  void HasRated() { IsRated.Set(true); }
  // Whether the wait after a prompt is over; false before the first prompt.
  bool IsDifferentWeek() const;
  bool IsWeekCompleteAvailable() const;

  // The store's page of this game, and of its sibling.
  void GotoRate(const std::string& source) const;
  void GotoSuperQuib2(const std::string& source) const;

  SavedOnChange<bool> IsUnlockRate{PrefsKey::APP_IS_RATE_UNLOCK};
  SavedOnChange<bool> IsRated{PrefsKey::APP_IS_RATED};
  SavedOnChange<uint32_t> LastRateTime{PrefsKey::APP_LAST_RATE_TIME};  // UTC seconds; 0 for never
  SavedOnChange<int> CurWeekCompleteLevel{PrefsKey::APP_COMPLETE_LEVELS};

 private:
  void OnCompleteLevel();
};

}  // namespace quib
