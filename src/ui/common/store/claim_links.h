#pragma once

#include "engine/core/delegate.h"

namespace quib {

// What the claim window asks of the lobby's windows: Singleton<ClaimLinks>(), filled in by the
// application.
struct ClaimLinks {
  // Unlocks that hero if enough of its pieces are held.
  engine::Delegate<int> checkUnlockHero;
};

}  // namespace quib
