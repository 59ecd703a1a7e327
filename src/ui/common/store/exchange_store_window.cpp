/*
 * Builds the shop for one shop type and one wanted item. Setting it up adds a row for each
 * merchandise record, and each buy button carries a pointer to its record, which both the tap and
 * the greying work from. Changes of the ads or the inventory refresh the greying, and the end of
 * the claim window closes the shop. The lobby is hidden once the shop is set up and shown again
 * when it is disposed of.
 */
#include "ui/common/store/exchange_store_window.h"

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "data/player/stores_controller.h"
#include "data/player/user_controller.h"
#include "framework/assets/asset_names.h"
#include "framework/util/game_util.h"
#include "services/ads/ad_tool.h"
#include "skins/Common/UIComBuyItem.h"
#include "ui/common/common_url.h"
#include "ui/common/item_display.h"
#include "ui/common/store/window_effect.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

using enum GameConfigShop::SHOPTYPE;

constexpr float kSecondsAfterClaim = 0.1f;

struct ShopLook {
  const char* page;
  const char* titleEffect;
};

ShopLook LookOf(GameConfigShop::SHOPTYPE type) {
  if (type == GEM) return {"GEM", AssetNames::PREFAB_EFF_SHOP_TITLE_GEM};
  if (type == VITALITY) return {"VITALITY", AssetNames::PREFAB_EFF_SHOP_TITLE_VITALITY};
  // Any type other than gems and vitality gets the item page.
  return {"ITEM", AssetNames::PREFAB_EFF_SHOP_TITLE_ITEM};
}

bool CostsVideo(const GameConfigMerchandise& goods) {
  return goods.ConsumeType == GameDefine::CONFIG_CONSTANT().TYPE_AD_VIDEO;
}

bool CostsCoins(const GameConfigMerchandise& goods) {
  return goods.ConsumeType == GameDefine::CONFIG_CONSTANT().TYPE_COIN;
}

// Hands the record to the stores controller. If that fails and the price is in neither videos nor
// coins, the player is sent on to get the item that is lacking: a price in gems leads to a request
// for gems.
void Buy(const GameConfigMerchandise& goods) {
  // Holds only a reference to the record and nothing of the window, so it needs no owner, but the
  // record must still exist when the purchase fails.
  const auto sellWhatIsLacking = [&goods] {
    if (CostsVideo(goods) || CostsCoins(goods)) return;
    MsgExchangeItemAction::inst().Send(static_cast<ItemType>(goods.ConsumeType));
  };
  StoresController::ConvertMerchandise(
      {.typeId = goods.typeId, .failed = Unowned(sellWhatIsLacking), .source = "shop"});
}

}  // namespace

ExchangeStoreWindow::ExchangeStoreWindow(const Arguments& values)
    : shopType_(values.Get<GameConfigShop::SHOPTYPE>(0)), exchangeTarget_(values.Get<ItemType>(1)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  // The counters belong in the screen's corner over the ones they stand for, at every shape.
  fitType = FitScreen::FullScreen;
}

void ExchangeStoreWindow::OnInit() {
  SkinnedWindow::OnInit();
  InitHeader();
  if (shopType_ == VITALITY) {
    // The toggle is set before its listener is added, so filling it in does not write the setting
    // back.
    ui_->notifyBtn->SetSelected(CharModel::inst().IsNotifyVitality.Get());
    ui_->notifyBtn->onChanged.Add(
        {this, [this] { CharModel::inst().IsNotifyVitality.Set(ui_->notifyBtn->Selected()); }});
  }
  for (const auto* goods : GameConfig::GetShopMerchandise(shopType_, exchangeTarget_)) {
    AddRow(*goods);
  }
  // Needs the rows from the loop above, because it goes over buyList_, which AddRow fills.
  RefreshBuyButtons();
  ui_->shopType->Select(LookOf(shopType_).page);
  InitCounters();

  ui_->btnClose->onClick.Add({this, &ExchangeStoreWindow::Close});
  const Listener refresh{this, &ExchangeStoreWindow::RefreshBuyButtons};
  Message::AddListener(MsgType::ADS_STATE_CHANGE, refresh);
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, refresh);
  Message::AddListener(MsgType::CLOSE_UI, {this, &ExchangeStoreWindow::OnWindowClosed});
  // Paired with SHOW_LOBBY in Dispose.
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
}

void ExchangeStoreWindow::InitHeader() {
  // Without a record for the shop the title icon gets no address, but the title effects still
  // play.
  if (const GameConfigShop* shop = GameConfig::GetShop(shopType_)) {
    ui_->titleIcon->SetUrl(CommonUrl(shop->titlePrefab));
  }
  PlayEffectAt(LookOf(shopType_).titleEffect, *ui_->titleIcon, false);
  PlayEffectAt(AssetNames::PREFAB_EFF_SHOP_TITLE_LEFT, *ui_->leftIcon, false);
  PlayEffectAt(AssetNames::PREFAB_EFF_SHOP_TITLE_RIGHT, *ui_->rightIcon, false);
}

void ExchangeStoreWindow::InitCounters() {
  ui_->comGem->ctrlCanOpenShop->Select(shopType_ == GEM ? 1 : 0);
  ui_->comGem->btnAdd->onClick.Add({this, [this] {
                                      // This shop closes first, and only then is the one for gems
                                      // asked for.
                                      Close();
                                      MsgExchangeItemAction::inst().Send(ItemType::GEM);
                                    }});
  KeepShowingHeld(*ui_->comGem->txtCnt, ItemType::GEM);
  KeepShowingHeld(*ui_->comVitality->txtNum, ItemType::VITALITY);
  KeepShowingHeld(*ui_->txtCoin, ItemType::COIN);
}

void ExchangeStoreWindow::AddRow(const GameConfigMerchandise& goods) {
  const auto row = UI::Common::UIComBuyItem::CreateInstance();
  ui_->itemList->itemList->AddChild(*row);
  row->goodsIcon->SetUrl(GameUtil::GetUIURL(goods.icon));
  for (const auto& amount : {row->goodsValue, row->goodsValue_s}) {
    amount->SetText(TimesText(goods.GetValue));
    // Both labels carry the same text, and a value of 0 or less hides them.
    amount->visible = goods.GetValue > 0;
  }
  // A discount of "20" gives the picture name "Off20"; an empty one clears the icon.
  row->offIcon->SetUrl(goods.Discount.empty() ? "" : CommonUrl("Off" + goods.Discount));

  UI::Common::UIBtnBuy& buy = *row->btnBuy;
  // Stored as a pointer to const, which is the exact type that RefreshBuyButtons casts back to;
  // any other would make the cast throw. The record is not copied, so it must outlive the row.
  buy.data = &goods;
  buy.status->Select(CostsVideo(goods) ? "useAd" : "useItem");
  // A video has no price to show, so the icon and the price are filled in only for goods paid with
  // an item.
  if (!CostsVideo(goods)) {
    buy.SetIcon(ItemIconUrl(goods.ConsumeType));
    buy.price->SetText(StoresController::GetGoodsPriceTxt(&goods));
    buy.price_s->SetText(buy.price->Text());
  }
  buy.onClick.Add({this, [&goods] { Buy(goods); }});
  buyList_.emplace_back(buy);
}

// Greys a video button while no video is ready and a coin button while the coins fall short: at a
// price of 100, 99 coins grey it and 100 do not. Goods with other prices are left as they are,
// since a failed purchase of those leads on to the lacking item.
void ExchangeStoreWindow::RefreshBuyButtons() {
  for (const auto& buy : buyList_) {
    const auto& goods = *std::any_cast<const GameConfigMerchandise*>(buy->data);
    if (CostsVideo(goods)) {
      buy->greyed = !IsVideoReady();
    } else if (CostsCoins(goods)) {
      buy->greyed = CharModel::inst().GetItemCnt(ItemType::COIN) < goods.ConsumeValue;
    }
  }
}

void ExchangeStoreWindow::OnWindowClosed(const MsgWindowsChange& change) {
  // The message tells of other windows too, and only the end of a claim finishes the shop.
  if (change.windowId != WindowId::CLAIM_REWARD) return;
  // A second tap on the claim button would land on the goods beneath it.
  ui_->touchable = false;
  CloseAfterTime(kSecondsAfterClaim);
}

void ExchangeStoreWindow::OnShown() {
  SkinnedWindow::OnShown();
  pause_.OnShown();
}

void ExchangeStoreWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  if (shopType_ != VITALITY) return;
  // Read before GetRecoverVit below, as in ShowVitalityCountdown: reading the time pays a point
  // that is due, so the "next in" line goes in the same update in which the bar fills up.
  const std::string countdown = UserController::inst().GetRecoverVitTime();
  for (const auto& label : {ui_->notifyTime, ui_->notifyTime_s, ui_->comVitality->txtTime}) {
    label->SetText(countdown);
  }
  ui_->nextIn->visible = UserController::inst().GetRecoverVit() > 0;
}

void ExchangeStoreWindow::OnHide() {
  pause_.OnHide();
  SkinnedWindow::OnHide();
}

void ExchangeStoreWindow::Dispose() {
  // The list holds references to the buttons, so they are let go before the base class disposes of
  // the skin.
  buyList_.clear();
  SkinnedWindow::Dispose();
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
}

}  // namespace quib
