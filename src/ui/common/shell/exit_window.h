#pragma once

#include "framework/window/window_extend.h"
#include "skins/Common/UIExitFrame.h"
#include "ui/common/pause_unless_paused.h"

namespace quib {

// The back key's question whether to quit.
class ExitWindow : public SkinnedWindow<UI::Common::UIExitFrame> {
 public:
  ExitWindow();

 private:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

  PauseUnlessPaused pause_;
};

}  // namespace quib
