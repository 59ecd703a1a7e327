/*
 * Shows a window on the stage's root and initialises it once, when its sources have loaded. Hide
 * only starts the animation; OnHide follows when the window leaves the stage.
 */
#include "engine/widgets/window.h"

#include "engine/core/engine.h"
#include "engine/widgets/stage.h"

namespace engine {

void Window::Show() {
  const bool wasShowing = IsShowing();
  Stage& stage = Singleton<Stage>();
  stage.Root().AddChild(*this);
  stage.PlaceModalLayer();
  // BringToFront relies on this: a window already showing is added again but not animated or
  // loaded again.
  if (wasShowing) return;
  if (initialised_) {
    DoShowAnimation();
    return;
  }
  for (const auto& source : sources_) {
    if (!source->Loaded()) source->Load({this, &Window::InitOnceLoaded});
  }
  // Covers a window whose sources are all loaded or that has none; otherwise the last source to
  // load gets through.
  InitOnceLoaded();
}

void Window::InitOnceLoaded() {
  if (initialised_ || !Alive()) return;
  for (const auto& source : sources_) {
    if (!source->Loaded()) return;
  }
  initialised_ = true;
  OnInit();
  // The window may have been hidden while it was loading.
  if (IsShowing()) DoShowAnimation();
}

void Window::Hide() {
  if (IsShowing()) DoHideAnimation();
}

void Window::BringToFront() {
  if (IsShowing()) Show();
}

void Window::SetContentPane(const Ref<Panel>& pane) {
  // Going on with the same pane would dispose of it.
  if (pane == contentPane_) return;
  if (contentPane_) contentPane_->Dispose();
  contentPane_ = pane;
  if (!pane) return;
  SetSize(pane->Size());
  AddChildAt(*pane, 0);
  pane->FillParent();
}

void Window::AddSource(std::unique_ptr<WindowSource> source) {
  sources_.push_back(std::move(source));
}

void Window::OnPress(const WidgetEvent& touch) {
  Panel::OnPress(touch);
  if (bringToFrontOnClick) BringToFront();
}

void Window::SetOnStage(bool onStage) {
  Panel::SetOnStage(onStage);
  if (onStage) return;
  Singleton<Stage>().PlaceModalLayer();
  if (!Disposing()) OnHide();
}

}  // namespace engine
