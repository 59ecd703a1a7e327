#pragma once

#include "engine/core/random.h"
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

  // How long the map takes to build decides what the level's falling bodies have done by the
  // start, so a level's bar moves the same way whatever was played before it.
  Random barSteps_;
  RoutineHandle loading_;
  RoutineHandle stepping_;
};

}  // namespace quib
