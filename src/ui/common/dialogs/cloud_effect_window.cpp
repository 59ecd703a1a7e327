/*
 * Covers the screen with an animation, swaps one window for another behind it, then uncovers the
 * result. Control runs as a chain of callbacks: the fade-in ends in OnCovered, which makes the
 * change and schedules Part, whose fade-out ends in OnParted, which sends CLOUD_FADE_OVER and
 * closes.
 */
#include "ui/common/dialogs/cloud_effect_window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/widgets/graph.h"
#include "engine/widgets/stage.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"

namespace quib {

CloudEffectWindow::CloudEffectWindow(const Arguments& values)
    : closeId_(values.Get<WindowId>(0)),
      openId_(values.Get<WindowId>(1)),
      actionAfterFadin_(values.Get<Action>(2)),
      values_(values.Get<Arguments>(3)) {
  modal = true;
  modalAlpha = 0;
  fitType = FitScreen::FullScreen;
}

void CloudEffectWindow::OnShown() {
  SkinnedWindow::OnShown();
  ui_->fadeIn->Play({this, &CloudEffectWindow::OnCovered});
}

// Modal windows that come and go beneath the clouds would leave their dimming behind them.
void CloudEffectWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  const Stage& stage = Singleton<Stage>();
  Graph& layer = stage.ModalLayer();
  // Holds only while the modal layer sits directly beneath this window; its alpha is then set back
  // to this window's own 0.
  if (stage.Root().IndexOf(layer) + 1 == stage.Root().IndexOf(*this)) {
    layer.SetColor(layer.GetColor().WithAlpha(modalAlpha));
  }
}

void CloudEffectWindow::OnCovered() {
  // The clouds take every touch, so they must part even when the change fails.
  Guarded([this] {
    actionAfterFadin_();
    if (closeId_ != WindowId::NONE) WinTool::CloseWindow(closeId_);
    WinTool::OpenWindow(openId_, values_);
  });
  // The window just opened may lie on top, so this one is raised over it, and then the dialogs,
  // which end up above the clouds.
  BringToFront();
  for (const std::string& dialog : WindowManager::GetWindows(WindowId::DIALOG)) {
    WindowManager::GetWindow(dialog)->BringToFront();
  }
  Singleton<Stage>().timers.CallLater({this, &CloudEffectWindow::Part});
}

void CloudEffectWindow::Part() {
  // Runs from a timer, some time after OnCovered, so the skin is tested before use.
  if (ui_) ui_->fadeOut->Play({this, &CloudEffectWindow::OnParted});
}

void CloudEffectWindow::OnParted() {
  Guarded([] { Message::Send(MsgType::CLOUD_FADE_OVER); });
  Close();
}

}  // namespace quib
