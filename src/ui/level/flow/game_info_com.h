#pragma once

#include "skins/Game/UIGameInfoCom.h"

namespace UI::Game {

// The loading screen's card: the level's name, and what the hero starts it with.
class UIGameInfoCom : public UIGameInfoComBase {
 public:
  void Dispose() override;

 protected:
  void OnPlaced() override;

 private:
  void UpDataUI();
};

}  // namespace UI::Game
