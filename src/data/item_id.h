#pragma once

#include "framework/defs/item_type.h"

namespace quib {

// An item type as a parameter: code names one, while tables and save files hold its number.
struct ItemId {
  constexpr ItemId(int number) : value(number) {}
  constexpr ItemId(ItemType type) : value(static_cast<int>(type)) {}
  bool operator==(const ItemId&) const = default;

  int value;
};

}  // namespace quib
