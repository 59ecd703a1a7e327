#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "framework/engine_names.h"
#include "framework/messages/msg_type.h"

namespace engine {
class Widget;
}

namespace UI::Game {
class UIGameFrame;
}

namespace quib {

// Turns the HUD's arrows, jump and attack buttons, and the keys that stand in for them, into the
// hero's game-pad messages.
//
// While the keyboard drives, the pad fades out of the way and takes no touches; the next touch
// anywhere brings it back.
class TouchPad : public Tracked {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  explicit TouchPad(UI::Game::UIGameFrame& skin);

  bool IsAside() const { return aside_; }

  // A press of the attack button and its release in one.
  void OnAttackClick();

 private:
  void BindArrow(Widget& button, MsgSubType key);
  void BindJump(Widget& button);
  void PressArrow(MsgSubType key);
  void ReleaseArrow(MsgSubType key);
  void SlideOntoArrow(MsgSubType key);

  void StepAside(bool aside);
  void HandGamePadDown(std::optional<MsgSubType> key);
  void HandGamePadUp(std::optional<MsgSubType> key);

  // The attack button and its cool-down.
  void OnTouchDown();
  void OnTouchUp() const;
  void OnWaitAttackCD();
  void CoverAttack(bool covered) const;

  Ref<UI::Game::UIGameFrame> ui_;
  bool aside_ = false;
  std::optional<MsgSubType> heldArrow_;
  // Seconds since the scene loaded; empty while the attack is ready.
  std::optional<float> attackedAt_;
};

}  // namespace quib
