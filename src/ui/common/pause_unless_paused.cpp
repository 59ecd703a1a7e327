#include "ui/common/pause_unless_paused.h"

#include <algorithm>
#include <array>

#include "framework/core/core.h"
#include "framework/window/win_tool.h"

namespace quib {

void PauseUnlessPaused::OnShown() {
  constexpr std::array kPausing = {WindowId::COMPLETE,   WindowId::REVIVE,
                                   WindowId::PAUSE,      WindowId::FAILED,
                                   WindowId::GAME_GUIDE, WindowId::TUTORIAL_CONTROL};
  isGamePausing_ = std::ranges::any_of(kPausing, WinTool::IsShowing);
  if (!isGamePausing_) Core::inst().Pause(false);
}

void PauseUnlessPaused::OnHide() const {
  if (!isGamePausing_) Core::inst().Resume();
}

}  // namespace quib
