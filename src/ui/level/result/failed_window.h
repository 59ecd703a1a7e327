#pragma once

#include "skins/Game/UIFailedFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

// The end of a lost level: once more, or back to the map.
class FailedWindow : public PausingWindow<UI::Game::UIFailedFrame> {
 public:
  FailedWindow();

 protected:
  void OnInit() override;

 private:
  void Restart();
  void GiveUp();
};

}  // namespace quib
