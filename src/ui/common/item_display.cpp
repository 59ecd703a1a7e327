#include "ui/common/item_display.h"

#include "data/config/game_config.h"
#include "data/player/char_model.h"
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
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {&label, show});
}

}  // namespace quib
