#pragma once

#include "framework/messages/payload.h"
#include "skins/Game/UIGameInfoCom.h"

namespace UI::Game {

// The loading screen's card: the level's name, and what the hero starts it with.
class UIGameInfoCom : public UIGameInfoComBase {
 public:
  void Dispose() override;

  // Shows the hero's lives, apples and seconds again, whatever the payload.
  void UpDataUI(const quib::Payload& ignored = {});
  // The title is the level's name, written once when the card is placed.
  void RefreshTitle() {}

 protected:
  void OnPlaced() override;
};

}  // namespace UI::Game
