#pragma once

#include "framework/window/window_extend.h"
#include "skins/Game/UITutorialControlFrame.h"

namespace quib {

// Explains the controls on three pages; a tap anywhere turns them.
class TutorialControlWindow : public SkinnedWindow<UI::Game::UITutorialControlFrame> {
 public:
  static constexpr int MAX_STEP = 3;

  TutorialControlWindow();
  void Dispose() override;

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  void StepForward();
  Routine TurnPagesOnTaps();

  // The page that the next tap shows.
  int curStep_ = 0;
  RoutineHandle turning_;
};

}  // namespace quib
