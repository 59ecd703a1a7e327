#pragma once

#include "data/item_id.h"

namespace quib::WinTool {

// Toasts that the player lacks an item or, for TYPE_AD_VIDEO, that no video is ready. An item
// without a description shows nothing.
void ShowResLack(ItemId itemType);

}  // namespace quib::WinTool
