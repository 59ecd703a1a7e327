/*
 * Fills a pooled list with one row per achievement and repaints it after a reward is collected.
 * Rows are tied to positions in the sort order, not to achievement keys: the order is fetched anew
 * for painting and for each tap. Collecting changes the state in the shared achievement
 * dictionary, pays through StoresController, sends a message and then repaints from that same
 * dictionary. Opening the window hides the lobby, and the close button shows it again.
 */
#include "ui/lobby/achievement_window.h"

#include <fmt/format.h>

#include "data/lang/lang_proxy.h"
#include "data/player/achievement_manager.h"
#include "data/player/stores_controller.h"
#include "engine/core/log.h"
#include "framework/messages/message.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr float kFullBar = 100;
constexpr char kSource[] = "achievement";

}  // namespace

AchievementWindow::AchievementWindow() {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void AchievementWindow::OnInit() {
  SkinnedWindow::OnInit();
  InitModel();
  InitControl();
}

void AchievementWindow::InitModel() {
  const std::vector<int> order = AchievementManager::GetAchievementDicSortOrder();
  for (std::size_t position = 0; position < order.size(); ++position) {
    const Ref<UI::Lobby::UIAchievementItem> item =
        Ref<Widget>(ui_->achievementList->AddItemFromPool()).As<UI::Lobby::UIAchievementItem>();
    if (!item) throw MissingObject("UIAchievementItem");
    Paint(*item, order[position]);
    const int at = static_cast<int>(position);
    // The handler keeps the position, not the key: a repaint may put another achievement in this
    // row, so the key is looked up at the tap.
    item->btnCollect->onClick.Add({this, [this, at] { OnBtnCollectClick(at); }});
    items_.push_back(item);
  }
  PaintTotals();
}

void AchievementWindow::Paint(UI::Lobby::UIAchievementItem& item, int key) const {
  const AchievementInfo& info = AchievementManager::achievementDic().at(key);
  const LangProxy& texts = LangProxy::inst();
  item.title->SetText(texts.getText(info.title));
  item.titleBg->SetText(item.title->Text());
  item.context->SetText(texts.getText(info.context));
  item.state->Select(static_cast<int>(info.achievementState));
  // A collected achievement leaves the button enabled too; OnBtnCollectClick is what refuses the
  // second payment.
  item.btnCollect->SetEnabled(info.achievementState != AchievementState::none);
  // Progress 3 of 12 gives 3 * 100 / 12 = 25. A maxCount of 0 shows a full bar instead of dividing
  // by zero.
  item.bar->SetValue(info.maxCount > 0 ? static_cast<float>(info.progress) * kFullBar /
                                             static_cast<float>(info.maxCount)
                                       : kFullBar);
  item.bar->txt->SetText(fmt::format("{}/{}", info.progress, info.maxCount));
  item.btnCollect->SetIcon(ItemIconUrl(info.rewardType));
  item.btnCollect->txt->SetText(std::to_string(info.rewardCount));
  item.btnCollect->txtBg->SetText(item.btnCollect->txt->Text());
}

void AchievementWindow::PaintTotals() const {
  const std::string totals =
      fmt::format("{}/{}", AchievementManager::getFinishedOrCollectedAchievementCount(),
                  AchievementManager::achievementDic().size());
  ui_->textProgress->SetText(totals);
  ui_->textProgress_bg->SetText(totals);
}

void AchievementWindow::InitControl() {
  ui_->btnClose->onClick.Add({this, &AchievementWindow::OnBtnCloseClick});
}

void AchievementWindow::OnShown() {
  SkinnedWindow::OnShown();
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
}

void AchievementWindow::OnBtnCloseClick() {
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
  Close();
}

// Only an earned achievement pays, however often its button is tapped.
void AchievementWindow::OnBtnCollectClick(int position) {
  const std::vector<int> order = AchievementManager::GetAchievementDicSortOrder();
  if (position < 0 || position >= std::ssize(order)) return;
  AchievementInfo& info = AchievementManager::achievementDic().at(order[position]);
  if (info.achievementState != AchievementState::finished) {
    LogWarning(fmt::format("Achievement {} is not waiting to be collected", order[position]));
    return;
  }
  // Changed before the payment, so whatever runs during it and comes back here finds the
  // achievement collected and stops.
  info.achievementState = AchievementState::collected;
  StoresController::ConvertMerchandise({.consumeType = ItemType::GEM,
                                        .consumeValue = 0,
                                        .getType = info.rewardType,
                                        .getValue = info.rewardCount,
                                        .isShowUI = true,
                                        .isGetItem = true,
                                        .source = kSource});
  Message::Send(MsgType::ACHIEVEMENT_COMPLATE);
  // The new state can move achievements to other positions, so the whole list is painted again and
  // not just the tapped row.
  RepaintUI();
}

void AchievementWindow::RepaintUI() {
  const std::vector<int> order = AchievementManager::GetAchievementDicSortOrder();
  // Stops at the shorter of the two, so neither a missing row nor a missing key is indexed.
  for (std::size_t position = 0; position < items_.size() && position < order.size(); ++position) {
    if (items_[position]) Paint(*items_[position], order[position]);
  }
  PaintTotals();
}

void AchievementWindow::Dispose() {
  // Rows go back to the pool before the base class disposes the window that holds the list.
  if (ui_) ui_->achievementList->ReturnItemsToPool();
  items_.clear();
  SkinnedWindow::Dispose();
}

}  // namespace quib
