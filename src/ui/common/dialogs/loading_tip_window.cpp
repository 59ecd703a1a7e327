/*
 * Shows a blocking tip that closes on a message or, when given a positive time, by a timer that
 * hiding cancels.
 */
#include "ui/common/dialogs/loading_tip_window.h"

#include "framework/messages/message.h"

namespace quib {

LoadingTipWindow::LoadingTipWindow(const Arguments& values) : autoCloseTime_(values.Get<float>(0)) {
  modal = true;
  Message::AddListener(MsgType::CLOSE_LOADING_TIP, {this, &LoadingTipWindow::Close});
}

void LoadingTipWindow::OnInit() {
  SkinnedWindow::OnInit();
  // Zero or less starts no timer and leaves the closing to CLOSE_LOADING_TIP.
  if (autoCloseTime_ > 0) closeCoroutine_ = CloseAfterTime(autoCloseTime_);
}

void LoadingTipWindow::OnHide() {
  closeCoroutine_.Stop();
  SkinnedWindow::OnHide();
}

}  // namespace quib
