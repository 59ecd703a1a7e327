#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/host/input.h"
#include "framework/engine_names.h"
#include "framework/messages/msg_type.h"

namespace UI::Game {
class UIGameFrame;
}

namespace quib {

// Plays the HUD's buttons from the keyboard: the arrows or A and D run, Up, W, Space or Z jump, X
// or J throw. Escape or P presses the pause button, and on the pause window, its continue button;
// Escape also answers the quit question, the revive offer, the star shop and the result windows
// with their way out.
//
// Everything is let go while play stands still or a pipe has the hero. A direction that is still
// held afterwards counts again; a jump or a throw needs a new press.
class KeyboardPad : public Tracked {
 public:
  explicit KeyboardPad(UI::Game::UIGameFrame& skin);

  // Every frame.
  void Update();

 private:
  bool IsLive() const;
  void OnKey(Key key, bool down);
  void OnPadStatus(std::optional<MsgSubType> status);
  std::optional<MsgSubType> HeldDirection() const;
  void PauseOrContinue() const;
  void CloseTopOrPause() const;

  Ref<UI::Game::UIGameFrame> ui_;

  // What the game has been told.
  std::optional<MsgSubType> direction_;
  bool jumping_ = false;
  bool attacking_ = false;

  // Wins while both directions are held.
  MsgSubType latestDirection_ = MsgSubType::RIGHT_KEY;
  bool padActive_ = true;
};

}  // namespace quib
