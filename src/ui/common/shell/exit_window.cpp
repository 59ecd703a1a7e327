/*
 * Asks whether to quit: yes sends the engine a request to quit, no closes the window. Showing it
 * pauses play and brings up the ads, and hiding it resumes play if it was paused here and takes
 * the banner down.
 */
#include "ui/common/shell/exit_window.h"

#include "engine/core/engine.h"
#include "ui/common/shell/window_ads.h"

namespace quib {

ExitWindow::ExitWindow() {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void ExitWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnYes->onClick.Add([] { Engine::Current().RequestQuit(); });
  ui_->btnNo->onClick.Add({this, &ExitWindow::Close});
}

void ExitWindow::OnShown() {
  pause_.OnShown();
  ShowWindowAds(windowId());
  SkinnedWindow::OnShown();
}

void ExitWindow::OnHide() {
  pause_.OnHide();
  HideWindowAds(windowId());
  SkinnedWindow::OnHide();
}

}  // namespace quib
