#pragma once

#include "engine/core/delegate.h"
#include "framework/window/window_extend.h"
#include "skins/Common/UIRewardADDialogFrame.h"

namespace quib {

// Plays the video of the gem button and pays for it.
void ShowGemVideo(const Action& onClosed = {});

// Explains the gem button's offer. Opened with whether it may ask to stay away in future.
class RewardAdDialogWindow : public SkinnedWindow<UI::Common::UIRewardADDialogFrame> {
 public:
  explicit RewardAdDialogWindow(const Arguments& values);

 private:
  void OnInit() override;
  void Leave();

  bool hasRemindHint_;
  bool isRemind_ = false;
};

}  // namespace quib
