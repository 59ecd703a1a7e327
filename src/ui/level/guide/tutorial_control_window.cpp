/*
 * Shows the control pages over a paused core. OnInit puts up the first page, then a routine calls
 * StepForward whenever a touch ends, until the tap after the last page closes the window and
 * OnHide resumes play.
 */
#include "ui/level/guide/tutorial_control_window.h"

#include "data/player/char_model.h"
#include "engine/host/input.h"
#include "framework/core/core.h"
#include "ui/level/level_aids.h"

namespace quib {

TutorialControlWindow::TutorialControlWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void TutorialControlWindow::OnInit() {
  SkinnedWindow::OnInit();
  LevelAids::FitToSafeArea(*ui_->leftEdge);
  LevelAids::FitToSafeArea(*ui_->rightEdge);
  StepForward();
  turning_ = Core::inst().StartRoutine(TurnPagesOnTaps());
  CharModel::inst().IsCheckedTutorial.Set(true);
}

void TutorialControlWindow::StepForward() {
  // After pages 0, 1 and 2 the counter stands at 3, so the third tap closes.
  if (curStep_ == MAX_STEP) {
    Close();
  } else {
    ui_->ctrlState->Select(curStep_++);
  }
}

Routine TutorialControlWindow::TurnPagesOnTaps() {
  // Lets the opening frame pass, so that a touch ending in it does not turn the first page.
  co_await NextFrame{};
  Core::inst().Pause(false);
  for (;;) {
    if (Singleton<Input>().TouchEnded()) StepForward();
    co_await NextFrame{};
  }
}

void TutorialControlWindow::OnHide() {
  Core::inst().Resume();
  SkinnedWindow::OnHide();
}

void TutorialControlWindow::Dispose() {
  turning_.Stop();
  SkinnedWindow::Dispose();
}

}  // namespace quib
