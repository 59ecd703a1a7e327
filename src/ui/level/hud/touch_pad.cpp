#include "ui/level/hud/touch_pad.h"

#include <algorithm>
#include <utility>

#include "data/config/game_config.h"
#include "engine/core/engine.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/core/time_manager.h"
#include "framework/messages/message.h"
#include "skins/Game/UIGameFrame.h"

namespace quib {
namespace {

void KeyDown(MsgSubType key) { Message::Send(MsgType::GAME_PAD_KEY_DOWN, key); }
void KeyUp(MsgSubType key) { Message::Send(MsgType::GAME_PAD_KEY_UP, key); }

}  // namespace

TouchPad::TouchPad(UI::Game::UIGameFrame& skin) : ui_(skin) {
  BindArrow(*skin.btnLeft, MsgSubType::LEFT_KEY);
  BindArrow(*skin.btnMaskLeft, MsgSubType::LEFT_KEY);
  BindArrow(*skin.btnRight, MsgSubType::RIGHT_KEY);
  BindArrow(*skin.btnMaskRight, MsgSubType::RIGHT_KEY);
  BindJump(*skin.btnJump);
  BindJump(*skin.btnMaskJump);
  skin.btnAttack->onTouchBegin.Add({this, &TouchPad::OnTouchDown});
  skin.btnAttack->onTouchEnd.Add({this, &TouchPad::OnTouchUp});
  Message::AddListener(MsgType::FAKE_GAME_PAD_KEY_DOWN, {this, &TouchPad::HandGamePadDown});
  Message::AddListener(MsgType::FAKE_GAME_PAD_KEY_UP, {this, &TouchPad::HandGamePadUp});
  Singleton<Stage>().onTouchBegin.Add({this, [this] { StepAside(false); }});
}

void TouchPad::StepAside(bool aside) {
  // A repeat of the present state stops here, so further key presses or touches don't restart the
  // fade.
  if (std::exchange(aside_, aside) == aside) return;
  for (Widget* pad : {ui_->left_bottom.Get(), ui_->right_bottom.Get()}) {
    // A fade still under way is dropped first, or two tweens would pull at the same alpha.
    KillTweens(*pad);
    TweenAlpha(*pad, aside ? 0 : 1, kFadeSeconds);
    pad->touchable = !aside;
  }
  for (Widget* mask : {ui_->btnMaskLeft.Get(), ui_->btnMaskRight.Get(), ui_->btnMaskJump.Get()}) {
    mask->touchable = !aside;
  }
}

void TouchPad::BindArrow(Widget& button, MsgSubType key) {
  button.onTouchBegin.Add({this, [this, key] { PressArrow(key); }});
  button.onTouchEnd.Add({this, [this, key] { ReleaseArrow(key); }});
  button.onRollOver.Add({this, [this, key] { SlideOntoArrow(key); }});
}

void TouchPad::BindJump(Widget& button) {
  button.onTouchBegin.Add({this, [] { KeyDown(MsgSubType::JUMP_KEY); }});
  button.onTouchEnd.Add({this, [] { KeyUp(MsgSubType::JUMP_KEY); }});
}

void TouchPad::PressArrow(MsgSubType key) {
  KeyDown(key);
  heldArrow_ = key;
}

// Forgets the held arrow only if it is the one let go: a late end for LEFT after a slide to RIGHT
// leaves RIGHT held.
void TouchPad::ReleaseArrow(MsgSubType key) {
  KeyUp(key);
  if (heldArrow_ == key) heldArrow_.reset();
}

// The hero turns without the finger being lifted.
void TouchPad::SlideOntoArrow(MsgSubType key) {
  // Rolling over an arrow counts only after a press has set heldArrow_. The old direction goes up
  // before the new one goes down.
  if (!heldArrow_ || heldArrow_ == key) return;
  ReleaseArrow(*heldArrow_);
  PressArrow(key);
}

void TouchPad::HandGamePadDown(std::optional<MsgSubType> key) {
  StepAside(true);
  // Keys don't set heldArrow_, so rolling over an arrow can't turn a hero that runs by keyboard.
  if (key) key == MsgSubType::ATTACK_KEY ? OnTouchDown() : KeyDown(*key);
}

void TouchPad::HandGamePadUp(std::optional<MsgSubType> key) {
  if (key) key == MsgSubType::ATTACK_KEY ? OnTouchUp() : KeyUp(*key);
}

void TouchPad::OnAttackClick() {
  OnTouchDown();
  OnTouchUp();
}

void TouchPad::OnTouchDown() {
  // attackedAt_ is both the start time and the busy flag; a press during the cool-down is dropped.
  if (attackedAt_) return;
  KeyDown(MsgSubType::ATTACK_KEY);
  attackedAt_ = Time().SinceSceneLoad();
  CoverAttack(true);
  TimeManager::Add(Time().delta, {this, &TouchPad::OnWaitAttackCD}, true);
}

void TouchPad::OnTouchUp() const {
  if (!attackedAt_) KeyUp(MsgSubType::ATTACK_KEY);
}

void TouchPad::OnWaitAttackCD() {
  const float coolDown = GameDefine::CONFIG_CONSTANT().HERO_ATTACK_CD;
  // With a cool-down of 0.5 s and 0.2 s elapsed, the icon is filled to 0.4. From 0.5 s on, the
  // cover goes, the attack is ready again and the timer removes itself.
  const float elapsed = Time().SinceSceneLoad() - attackedAt_.value_or(0);
  if (elapsed < coolDown) {
    ui_->btnAttack->iconBg->fillAmount = std::clamp(elapsed / coolDown, 0.0f, 1.0f);
    return;
  }
  CoverAttack(false);
  attackedAt_.reset();
  ui_->btnAttack->iconBg->fillAmount = 1;
  TimeManager::Remove({this, &TouchPad::OnWaitAttackCD}, true);
}

void TouchPad::CoverAttack(bool covered) const {
  ui_->btnAttackFake->visible = ui_->btnAttackFake->touchable = covered;
}

}  // namespace quib
