#pragma once

#include "skins/Game/UICompleteFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

// Records a won level and shows its stars. Argument: whether an interstitial goes with it.
class CompleteWindow : public PausingWindow<UI::Game::UICompleteFrame> {
 public:
  explicit CompleteWindow(const Arguments& values);
  void Dispose() override;

 protected:
  void OnInit() override;
  void OnShown() override;

 private:
  Routine RevealStars(int stars);
  void Leave(bool toNextLevel);

  bool isShowInsAd_;
  RoutineHandle reveal_;
};

}  // namespace quib
