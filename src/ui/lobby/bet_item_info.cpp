/*
 * Picks a slot by weight: with weights 0.3, 0.4, 0.2 and 0.1, a draw of 0.5 gives slot 1.
 */
#include "ui/lobby/bet_item_info.h"

#include "engine/core/engine.h"

namespace quib {

int DrawBetSlot(std::span<const BetItemInfo> slots, float totalWeight, int previous) {
  float rest = engine::GameRandom().Float(0, totalWeight);
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    rest -= slots[i].weight;
    if (rest <= 0) return i;
  }
  return previous;
}

}  // namespace quib
