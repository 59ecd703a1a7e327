/*
 * Leads a player's rating to the store or to a letter. The rate window rounds its star slider up
 * whenever a touch ends, and its button reads the slider to choose between the store and the email
 * window. The email window closes itself before it starts the mail.
 */
#include "ui/common/shell/feedback_windows.h"

#include <cmath>

#include "data/player/rate_model.h"
#include "engine/widgets/stage.h"
#include "framework/defs/game_define.h"
#include "framework/util/email_tool.h"
#include "framework/window/win_tool.h"

namespace quib {
namespace {

constexpr float kStarsForTheStore = 5;
constexpr float kEmailModalAlpha = 0.8f;

}  // namespace

void SendFeedbackMail() {
  EmailTool::SendEmailCross(GameDefine::EAMIL_FEEFBACE_DIR(), EmailTool::EmailSubject(),
                            EmailTool::EmailBody());
}

RateWindow::RateWindow() { modal = fadeWhenShow = true; }

void RateWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnRate->onClick.Add({this, &RateWindow::OnRateClick});
  ui_->btnClose->onClick.Add({this, &RateWindow::Close});
  Singleton<Stage>().onTouchEnd.Add({this, &RateWindow::RoundStarsUp});
}

void RateWindow::RoundStarsUp() {
  // A slider left at 3.2 goes to 4, while 4 stays 4. The check covers a touch that is reported
  // while the window has no skin.
  if (ui_) ui_->slStar->SetValue(std::ceil(ui_->slStar->GetValue()));
}

void RateWindow::OnRateClick() {
  RateModel::inst().HasRated();
  // A slider let go at 4.1 has been rounded to 5 and leads to the store; 4 opens the email window.
  if (ui_->slStar->GetValue() >= kStarsForTheStore) {
    RateModel::inst().GotoRate(EnumName(windowId()));
  } else {
    WinTool::OpenWindow(WindowId::EMAIL);
  }
  Close();
}

void RateWindow::Dispose() {
  // This listener sits on the shared stage and not on a widget of the window, so it is taken off
  // by its owner.
  Singleton<Stage>().onTouchEnd.RemoveOwnedBy(this);
  SkinnedWindow::Dispose();
}

EmailWindow::EmailWindow() {
  modal = fadeWhenShow = true;
  modalAlpha = kEmailModalAlpha;
}

void EmailWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnClose->onClick.Add({this, &EmailWindow::Close});
  ui_->btnEmail->onClick.Add({this, [this] {
                                Close();
                                SendFeedbackMail();
                              }});
}

}  // namespace quib
