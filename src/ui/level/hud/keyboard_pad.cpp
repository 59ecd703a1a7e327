#include "ui/level/hud/keyboard_pad.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/widgets/button.h"
#include "engine/widgets/stage.h"
#include "framework/core/core.h"
#include "framework/messages/message.h"
#include "framework/window/window_extend.h"
#include "framework/window/window_manager.h"
#include "skins/Game/UIGameFrame.h"

namespace quib {
namespace {

bool Held(std::initializer_list<Key> keys) {
  const auto& input = Singleton<Input>();
  return std::ranges::any_of(keys, [&](Key key) { return input.KeyHeld(key); });
}

bool HeldJump() { return Held({Key::Space, Key::Z, Key::Up, Key::W}); }
bool HeldAttack() { return Held({Key::X, Key::J}); }

// Only what a finger could reach: nothing under another window, nothing slid away.
bool PressReachable(Button* button) {
  if (!button || !Singleton<Stage>().Reaches(*button)) return false;
  button->Press();
  return true;
}

// The named button of an open window, or none.
Button* WindowButton(WindowId id, std::string_view name) {
  const Ref<WindowExtend> window = WindowManager::GetWindow(id);
  if (!window || !window->ContentPane()) return nullptr;
  return window->ContentPane()->FindChild(name).As<Button>().Get();
}

void Send(MsgSubType key, bool down) {
  Message::Send(down ? MsgType::FAKE_GAME_PAD_KEY_DOWN : MsgType::FAKE_GAME_PAD_KEY_UP, key);
}

void Switch(bool& state, MsgSubType key, bool down) {
  if (std::exchange(state, down) != down) Send(key, down);
}

}  // namespace

KeyboardPad::KeyboardPad(UI::Game::UIGameFrame& skin) : ui_(skin) {
  Singleton<Input>().onKey.Add({this, &KeyboardPad::OnKey});
  Message::AddListener(MsgType::GAME_PAD_STATUS, {this, &KeyboardPad::OnPadStatus});
}

bool KeyboardPad::IsLive() const {
  return padActive_ && Core::inst().IsPlayState() && !Core::inst().IsWatchAd();
}

std::optional<MsgSubType> KeyboardPad::HeldDirection() const {
  const bool left = Held({Key::Left, Key::A});
  const bool right = Held({Key::Right, Key::D});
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
  if (!live || !HeldJump()) Switch(jumping_, MsgSubType::JUMP_KEY, false);
  if (!live || !HeldAttack()) Switch(attacking_, MsgSubType::ATTACK_KEY, false);
}

void KeyboardPad::OnKey(Key key, bool down) {
  if (down) {
    switch (key) {
      case Key::Left:
      case Key::A: latestDirection_ = MsgSubType::LEFT_KEY; break;
      case Key::Right:
      case Key::D: latestDirection_ = MsgSubType::RIGHT_KEY; break;
      case Key::Space:
      case Key::Z:
      case Key::Up:
      case Key::W: Switch(jumping_, MsgSubType::JUMP_KEY, IsLive()); break;
      case Key::X:
      case Key::J: Switch(attacking_, MsgSubType::ATTACK_KEY, IsLive()); break;
      case Key::Escape: CloseTopOrPause(); break;
      case Key::P: PauseOrContinue(); break;
      case Key::Back: break;
    }
  }
  Update();
}

void KeyboardPad::PauseOrContinue() const {
  if (WindowManager::GetWindow(WindowId::PAUSE)) {
    PressReachable(WindowButton(WindowId::PAUSE, "btnContinue"));
    return;
  }
  PressReachable(ui_->btnPause.Get());
}

// Escape answers a window over the level as its way out does: the quit question with no, the gem
// shop, the revive offer and the star shop with their close buttons, the result windows with the
// way back to the map, the pause window with continue.
void KeyboardPad::CloseTopOrPause() const {
  static constexpr std::pair<WindowId, std::string_view> kWaysOut[] = {
      {WindowId::EXIT, "btnNo"},
      {WindowId::EXCHANGE_ITEM, "btnClose"},
      {WindowId::FINDING_STAR, "btnClose"},
      {WindowId::REVIVE, "btnClose"},
      {WindowId::FAILED, "btnWorld"},
      {WindowId::COMPLETE, "btnWorld"},
  };
  for (const auto& [id, button] : kWaysOut) {
    if (PressReachable(WindowButton(id, button))) return;
  }
  PauseOrContinue();
}

void KeyboardPad::OnPadStatus(std::optional<MsgSubType> status) {
  if (!status) return;
  padActive_ = status == MsgSubType::ACTIVE;
  // The hero has just dropped its direction, whatever the new status.
  direction_.reset();
}

}  // namespace quib
