/*
 * Chooses the text of a one-second toast by item type: the video type is tested first, then items
 * that have a description, among which coins have a text of their own.
 */
#include "data/player/res_lack.h"

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "framework/window/win_tool.h"

namespace quib::WinTool {

void ShowResLack(ItemId itemType) {
  constexpr float kSeconds = 1;
  const GameConfigConstant& constants = GameDefine::CONFIG_CONSTANT();
  if (itemType == constants.TYPE_AD_VIDEO) {
    ShowTips(constants.TXT_LB_Reward_AD_LACK, kSeconds);
  } else if (const GameConfigUserItem* item = GameConfig::GetUserItem(itemType)) {
    // The other items share one text, whose "type" slot takes the item's name.
    ShowTips(itemType == ItemType::COIN
                 ? constants.TXT_LB_COIN_LACK
                 : LangProxy::inst().getText(constants.TXT_LB_RES_LACK, "type", item->typeName),
             kSeconds);
  }
}

}  // namespace quib::WinTool
