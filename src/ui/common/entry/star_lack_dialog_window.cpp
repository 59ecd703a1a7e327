/*
 * Lets the player into a level in return for a video or for gems. Both routes end in LetIn, which
 * runs the caller's action and closes the dialog. The video route passes LetIn straight on as the
 * callback; the gem route takes the gems first, then requests an UNLOCK_LEVEL conversion whose
 * success leads there.
 */
#include "ui/common/entry/star_lack_dialog_window.h"

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/player/res_lack.h"
#include "data/player/stores_controller.h"
#include "data/progress/level_manager.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/typed_messages.h"
#include "services/ads/ad_tool.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

// Used for the button's title as well as for the charge, so the price shown and the price taken
// stay equal.
constexpr int kGemPrice = 10;

}  // namespace

// Only the id is kept from the LevelInfo, so its pointer is not needed after construction.
StarLackDialogWindow::StarLackDialogWindow(const Arguments& values)
    : levelId_(values.Get<const LevelInfo*>(0)->m_typeId),
      content_(values.Get<std::string>(1)),
      onAdCallback_(values.Get<Action>(2)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void StarLackDialogWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->title->SetText(LevelCfgManager::inst().GetWorldAndLevelStr(levelId_));
  ui_->txtContent->SetText(content_);
  ui_->btnGem->SetTitle(std::to_string(kGemPrice));
  GreyWithoutVideo(*ui_->btnAd);
  ui_->btnClose->onClick.Add({this, &StarLackDialogWindow::Close});
  ui_->btnAd->onClick.Add({this, &StarLackDialogWindow::OnAdClick});
  ui_->btnGem->onClick.Add({this, &StarLackDialogWindow::OnGemClick});
}

void StarLackDialogWindow::OnShown() {
  SkinnedWindow::OnShown();
  const int stars = LevelManager::inst().GetAllWorldStarCount();
  AnalyticsTool::EventBuild("collect_star", {{"level", levelId_}, {"currentStar", stars}});
}

void StarLackDialogWindow::OnAdClick() {
  // LetIn is handed over, not called, so the dialog stays open in the meantime.
  AdTool::inst().ShowVideo(EnumName(windowId()), {this, &StarLackDialogWindow::LetIn});
}

void StarLackDialogWindow::OnGemClick() {
  // A false result means the gems were not taken: the player is pointed to the gem exchange, and
  // the dialog closes without running onAdCallback_.
  if (!CharModel::inst().UseItem(ItemType::GEM, kGemPrice, EnumName(AnalyticsPlace::Shop), false)) {
    MsgExchangeItemAction::inst().Send(ItemType::GEM);
    WinTool::ShowResLack(ItemType::GEM);
    Close();
    return;
  }
  const auto onPaid = [this] {
    if (onAdCallback_) LetIn();
  };
  StoresController::ConvertMerchandise({.succeed = {this, onPaid},
                                        .consumeValue = kGemPrice,
                                        .getType = ItemType::UNLOCK_LEVEL,
                                        .getValue = 1,
                                        .isShowUI = false,
                                        .isGetItem = false,
                                        .source = "starLackUnlockLevel"});
}

void StarLackDialogWindow::LetIn() {
  // Runs before Close, while the dialog that holds the action is still open.
  onAdCallback_();
  Close();
}

}  // namespace quib
