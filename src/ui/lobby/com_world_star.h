#pragma once

#include "skins/Lobby/UIComWorldStar.h"

namespace UI::Lobby {

// The stars won in the world whose number is its data; hidden while that world is locked.
class UIComWorldStar : public UIComWorldStarBase {
 protected:
  void OnPlaced() override;
};

}  // namespace UI::Lobby
