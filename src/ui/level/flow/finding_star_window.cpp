/*
 * Offers the star finder in exchange for gems or a watched video while the core is paused. Both
 * payments end in Activate, which closes the window and sends FINDING_STAR for the HUD and the
 * pause menu to act on. Closing without buying sends nothing.
 */
#include "ui/level/flow/finding_star_window.h"

#include <string>

#include "data/player/stores_controller.h"
#include "framework/core/core.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_tool.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

constexpr int kPriceInGems = 30;

// The window can be opened from the HUD or from the pause menu. In the second case the menu is
// still up and the level has to stay halted under it.
void ResumeUnlessInPauseMenu() {
  if (!WinTool::IsShowing(WindowId::PAUSE)) Core::inst().Resume();
}

}  // namespace

FindingStarWindow::FindingStarWindow() {
  modal = fadeWhenShow = true;
  fitType = FitScreen::FullScreen;
}

void FindingStarWindow::OnInit() {
  SkinnedWindow::OnInit();
  Core::inst().Pause(false);
  ui_->BtnGem->SetTitle(std::to_string(kPriceInGems));
  DisableWithoutVideo(*ui_->btnAD);
  ui_->BtnGem->onClick.Add({this, &FindingStarWindow::Buy});
  ui_->btnAD->onClick.Add({this, [this] {
                             AdTool::inst().ShowVideo(EnumName(AnalyticsPlace::ADBossReward),
                                                      {this, &FindingStarWindow::Activate});
                           }});
  ui_->btnClose->onClick.Add({this, [this] {
                                ResumeUnlessInPauseMenu();
                                Close();
                              }});
}

void FindingStarWindow::Buy() {
  // A failed exchange asks for gems and does not close the window, so the player can still pay by
  // video.
  StoresController::ConvertMerchandise({
      .succeed = {this, &FindingStarWindow::Activate},
      .failed = [] { MsgExchangeItemAction::inst().Send(ItemType::GEM); },
      .consumeValue = kPriceInGems,
      .getType = ItemType::FINDING_STAR,
      .isShowUI = false,
      .source = "findingStar",
  });
}

void FindingStarWindow::Activate() {
  Close();
  Message::Send(MsgType::FINDING_STAR, true);
  ResumeUnlessInPauseMenu();
}

}  // namespace quib
