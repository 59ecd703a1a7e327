/*
 * Each frame drops the toasts that are gone, opens at most one waiting tip and gives the front
 * toast its turn to leave.
 */
#include "framework/window/tips_manager.h"

#include "framework/window/win_tool.h"

namespace quib {

void TipsManager::OnFrame() {
  // A change of screen closes toasts out of turn.
  std::erase_if(readyView_, [](const Ref<Toast>& toast) { return !toast; });

  if (readyView_.size() <= MAX_UI_NUM && !waitQueue_.empty()) {
    const Tips tips = std::move(waitQueue_.front());
    waitQueue_.pop_front();
    WinTool::OpenWindow(WindowId::TIPS, {tips.id, tips.content, tips.duration});
  }
  if (!readyView_.empty() && !cur_) {
    cur_ = readyView_.front();
    readyView_.pop_front();
    // Clearing `cur_` at `begin` lets the next toast take its turn in a later frame.
    cur_->PlayHide({this, [this] { cur_ = nullptr; }}, nullptr);
  }
}

}  // namespace quib
