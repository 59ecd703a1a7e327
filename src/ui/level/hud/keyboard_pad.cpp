#include "ui/level/hud/keyboard_pad.h"

#include <utility>

#include "framework/core/core.h"
#include "framework/messages/message.h"

namespace quib {
namespace {

bool Held(Key one, Key other) {
  const auto& input = Singleton<Input>();
  return input.KeyHeld(one) || input.KeyHeld(other);
}

void Send(MsgSubType key, bool down) {
  Message::Send(down ? MsgType::FAKE_GAME_PAD_KEY_DOWN : MsgType::FAKE_GAME_PAD_KEY_UP, key);
}

void Switch(bool& state, MsgSubType key, bool down) {
  if (std::exchange(state, down) != down) Send(key, down);
}

}  // namespace

KeyboardPad::KeyboardPad() {
  Singleton<Input>().onKey.Add({this, &KeyboardPad::OnKey});
  Message::AddListener(MsgType::GAME_PAD_STATUS, {this, &KeyboardPad::OnPadStatus});
}

bool KeyboardPad::IsLive() const {
  return padActive_ && Core::inst().IsPlayState() && !Core::inst().IsWatchAd();
}

std::optional<MsgSubType> KeyboardPad::HeldDirection() const {
  const bool left = Held(Key::Left, Key::A);
  const bool right = Held(Key::Right, Key::D);
  if (left && right) return latestDirection_;
  if (!left && !right) return std::nullopt;
  return left ? MsgSubType::LEFT_KEY : MsgSubType::RIGHT_KEY;
}

void KeyboardPad::Update() {
  const bool live = IsLive();
  if (const auto wanted = live ? HeldDirection() : std::nullopt; wanted != direction_) {
    if (direction_) Send(*direction_, false);
    direction_ = wanted;
    if (wanted) Send(*wanted, true);
  }
  if (!live || !Held(Key::Space, Key::Z)) Switch(jumping_, MsgSubType::JUMP_KEY, false);
  if (!live || !Singleton<Input>().KeyHeld(Key::X)) {
    Switch(attacking_, MsgSubType::ATTACK_KEY, false);
  }
}

void KeyboardPad::OnKey(Key key, bool down) {
  if (down) {
    switch (key) {
      case Key::Left:
      case Key::A: latestDirection_ = MsgSubType::LEFT_KEY; break;
      case Key::Right:
      case Key::D: latestDirection_ = MsgSubType::RIGHT_KEY; break;
      case Key::Space:
      case Key::Z: Switch(jumping_, MsgSubType::JUMP_KEY, IsLive()); break;
      case Key::X: Switch(attacking_, MsgSubType::ATTACK_KEY, IsLive()); break;
      case Key::Escape: break;
    }
  }
  Update();
}

void KeyboardPad::OnPadStatus(std::optional<MsgSubType> status) {
  if (!status) return;
  padActive_ = status == MsgSubType::ACTIVE;
  // The hero has just dropped its direction, whatever the new status.
  direction_.reset();
}

}  // namespace quib
