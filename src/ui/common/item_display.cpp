/*
 * Turns an item or a count into what a window puts on screen. A live label is written at once and
 * again by a listener on the inventory's update event, both through the same function. The
 * vitality countdown writes the time before it chooses a page.
 */
#include "ui/common/item_display.h"

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "data/player/user_controller.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/label.h"
#include "framework/util/game_util.h"

namespace quib {

std::string ItemIconUrl(ItemId itemType) {
  const GameConfigUserItem* item = GameConfig::GetUserItem(itemType);
  return item ? GameUtil::GetUIURL(item->bigIcon) : "";
}

std::string TimesText(int count) { return "x" + std::to_string(count); }

void ShowHeld(Label& label, ItemId itemType) {
  label.SetText(std::to_string(CharModel::inst().GetItemCnt(itemType)));
}

void KeepShowingHeld(Label& label, ItemId itemType) {
  const auto show = [&label, itemType] { ShowHeld(label, itemType); };
  show();
  // The listener refers to the label without keeping it, so the label is also named as the
  // listener's owner.
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {&label, show});
}

void ShowVitalityCountdown(Controller& state, Label& time, bool freePlay) {
  UserController& vitality = UserController::inst();
  // Reading the time first pays a point that is due.
  time.SetText(vitality.GetRecoverVitTime());
  // Free play gives page 1 even while a point is on its way.
  state.Select(freePlay || vitality.GetRecoverVit() <= 0 ? 1 : 0);
}

}  // namespace quib
