#pragma once

#include "skins/Game/UIFigure.h"

namespace UI::Game {

// An actor as a living illustration. Its `data` is a rig and the animation to repeat, with a blank
// between them; its feet stand at the centre.
class UIFigure : public UIFigureBase {
 protected:
  void OnPlaced() override;
};

}  // namespace UI::Game
