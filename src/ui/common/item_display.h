// What windows show of an item.
#pragma once

#include <string>

#include "data/item_id.h"

namespace engine {
class Controller;
class Label;
}  // namespace engine

namespace quib {

// For a loader or a button; empty for an item without a description.
std::string ItemIconUrl(ItemId itemType);

// "x3".
std::string TimesText(int count);

// Writes how many the player holds.
void ShowHeld(engine::Label& label, ItemId itemType);

// The same, now and after every change of the inventory, for as long as the label lives.
void KeepShowingHeld(engine::Label& label, ItemId itemType);

// The time to the next point of vitality, on page 0 of a counter's `state`. Page 1 shows none: play
// is free, or the bar is full and nothing is on its way.
void ShowVitalityCountdown(engine::Controller& state, engine::Label& time, bool freePlay);

}  // namespace quib
