// The slots of the two prize wheels: the lobby's lucky wheel and the ad brick's roulette.
#pragma once

#include <span>

namespace quib {

struct BetItemInfo {
  float weight = 0;
  int itemType = 0;
  int count = 0;
};

// Draws r in [0, total] and takes the first slot at which r, less the weights so far, is used up.
// When rounding leaves r over at the end, `previous` stays.
int DrawBetSlot(std::span<const BetItemInfo> slots, float totalWeight, int previous);

}  // namespace quib
