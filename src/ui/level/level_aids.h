// What the HUD and the pause menu both offer and show: boosts, the check point and the way covered.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/defs/item_type.h"
#include "framework/engine_names.h"

namespace engine {
class List;
class Widget;
}  // namespace engine

namespace UI::Game {
class UIBtnUseItem;
}

namespace quib::LevelAids {

using ItemButton = UI::Game::UIBtnUseItem;

// The pages of an item button's `status`.
enum class ItemStatus : std::uint8_t { HasItem, NoItem, SelectItem };

// One button for each boost. The list shows from the first world after the beginner's.
std::vector<Ref<ItemButton>> FillItemList(List& list, const Delegate<ItemButton&>& onTap);
// Makes it the button of that item.
void SetItem(ItemButton& button, ItemType type);
ItemType ItemOf(const ItemButton& button);
// Shows how many are held.
void UpdateListItem(ItemButton& button, bool chosen = false);

// The running level is a boss's arena and nothing else.
bool IsBossLevel();
// Whether the check point and the star finder are on offer in the running level.
bool HasFieldTools();
// The star finder is off, and a star is left for it.
bool CanFindStar();

// A check point can only stand on the map's own ground.
bool HeroStandsOnTerrain();
// Spends one, which the hero then plants.
void PlaceCheckPoint();

// How far along the map the hero is, in percent; 0 without a hero or a map.
float GetLevelProgress();

struct CheckPointMark {
  float progress = 0;  // percent; 0 in a level without a save point
  bool isActive = false;
};
// Of the visible save point that the hero comes back to, else of the level's first one.
CheckPointMark GetCheckPointProgress();

// Widens an edge marker to the screen's unsafe margin, where it has one.
void FitToSafeArea(Widget& edge);

}  // namespace quib::LevelAids
