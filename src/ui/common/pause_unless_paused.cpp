/*
 * Pauses the game when a window shows and resumes it on hiding, but only if this object did the
 * pausing. With the pause menu up, hasPaused_ becomes false, so hiding leaves the menu's pause
 * alone.
 */
#include "ui/common/pause_unless_paused.h"

#include <algorithm>
#include <array>

#include "framework/core/core.h"
#include "framework/window/win_tool.h"

namespace quib {

void PauseUnlessPaused::OnShown() {
  constexpr std::array kPausing = {
      WindowId::COMPLETE,   WindowId::REVIVE,           WindowId::PAUSE,       WindowId::FAILED,
      WindowId::GAME_GUIDE, WindowId::TUTORIAL_CONTROL, WindowId::FINDING_STAR};
  hasPaused_ = std::ranges::none_of(kPausing, WinTool::IsShowing);
  if (hasPaused_) Core::inst().Pause(false);
}

void PauseUnlessPaused::OnHide() const {
  if (hasPaused_) Core::inst().Resume();
}

}  // namespace quib
