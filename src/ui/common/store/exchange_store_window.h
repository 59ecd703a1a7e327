#pragma once

#include <vector>

#include "data/config/item_records.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UIBtnBuy.h"
#include "skins/Common/UIExchangeItemFrame.h"
#include "ui/common/pause_unless_paused.h"

namespace quib {

// The shop: all the merchandise that yields one item. Opened by EXCHANGE_ITEM with the shop's type
// and the wanted item.
class ExchangeStoreWindow : public SkinnedWindow<UI::Common::UIExchangeItemFrame> {
 public:
  explicit ExchangeStoreWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;
  void OnShown() override;
  void OnUpdate() override;
  void OnHide() override;

  void InitHeader();
  void InitCounters();
  void AddRow(const GameConfigMerchandise& goods);
  void RefreshBuyButtons();
  void OnWindowClosed(const MsgWindowsChange& change);

  GameConfigShop::SHOPTYPE shopType_;
  ItemType exchangeTarget_;
  std::vector<Ref<UI::Common::UIBtnBuy>> buyList_;
  PauseUnlessPaused pause_;
};

}  // namespace quib
