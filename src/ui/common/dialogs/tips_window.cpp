/*
 * Shows a short text, reports to TipsManager once its entrance has played, and leaves when it has
 * both been told to and had its time. PlayHide only records the order and its two callbacks;
 * OnUpdate watches the clock, calls beginHide_ and starts the exit, and OnGone calls hideComplete_
 * before closing.
 */
#include "ui/common/dialogs/tips_window.h"

#include "engine/core/engine.h"
#include "framework/core/time_manager.h"

namespace quib {
namespace {

constexpr int kAboveWindows = 999;
constexpr int kShownPage = 1;

}  // namespace

TipsWindow::TipsWindow(const Arguments& values) {
  Init(values);
  SetSortingOrder(kAboveWindows);
}

void TipsWindow::Init(const Arguments& values) {
  Init(values.Get<int>(0), values.Get<std::string>(1), values.Get<float>(2));
}

void TipsWindow::Init(int id, std::string content, float duration) {
  Id = id;
  content_ = std::move(content);
  duration_ = duration;
  // Not the scene's own clock: a toast may outlast a scene load, which restarts that one.
  showTime_ = Time().now;
}

void TipsWindow::ReShow(const Arguments& values) {
  Init(values);
  SkinnedWindow::ReShow(values);
}

void TipsWindow::OnShown() {
  SkinnedWindow::OnShown();
  ui_->ctrlState->Select(kShownPage);
  ui_->txtContent->SetText(content_);
  ui_->effectShow->Play({this, [this] { TipsManager::GetSingleton().Ready(*this); }});
}

void TipsWindow::PlayHide(Action begin, Action complete) {
  ui_->ctrlState->Select(kShownPage);
  isHide_ = true;
  beginHide_ = std::move(begin);
  hideComplete_ = std::move(complete);
}

void TipsWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  // The time counts from Init, not from the order to hide: with showTime_ 10 and duration_ 2, an
  // order at 11 waits until the clock passes 12, while one at 15 takes effect at the next update.
  if (!isHide_ || Time().now <= showTime_ + duration_) return;
  isHide_ = false;
  beginHide_();
  ui_->effectHide->Play({this, &TipsWindow::OnGone});
}

void TipsWindow::OnGone() {
  hideComplete_();
  // Close is put off so that effectHide's completion callback returns before OnHide stops that
  // effect.
  TimeManager::CallLater({this, &TipsWindow::Close});
}

void TipsWindow::OnHide() {
  ui_->effectShow->Stop();
  ui_->effectHide->Stop();
  SkinnedWindow::OnHide();
}

}  // namespace quib
