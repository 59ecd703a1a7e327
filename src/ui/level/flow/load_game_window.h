#pragma once

#include "framework/window/window_extend.h"
#include "skins/Game/UILoadGameFrame.h"

namespace quib {

// Covers the screen while a level is built, then gives way to the HUD.
class LoadGameWindow : public SkinnedWindow<UI::Game::UILoadGameFrame> {
 public:
  static constexpr float TWEEN_DURATION = 0.01f;

  LoadGameWindow();
  void Dispose() override;

 protected:
  void OnInit() override;

 private:
  Routine Load();
  Routine LoadScene();
  // Moves the bar in uneven steps, since building the map reports no progress.
  Routine StepBar(float target);

  RoutineHandle loading_;
  RoutineHandle stepping_;
};

}  // namespace quib
