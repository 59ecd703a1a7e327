#pragma once

#include "framework/window/window_extend.h"
#include "skins/Common/UILoadingTipFrame.h"

namespace quib {

// Blocks the screen until CLOSE_LOADING_TIP, or until its time is up if it was given one.
class LoadingTipWindow : public SkinnedWindow<UI::Common::UILoadingTipFrame> {
 public:
  explicit LoadingTipWindow(const Arguments& values);

 private:
  void OnInit() override;
  void OnHide() override;

  float autoCloseTime_;
  RoutineHandle closeCoroutine_;
};

}  // namespace quib
