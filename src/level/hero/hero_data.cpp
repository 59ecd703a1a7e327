/*
 * Decides which changes of the hero's state are accepted and carries out what they bring.
 * SetHeroState is the gate: it undoes a rest, stores the state, switches the running dust, and
 * lets Enter set speed limits, camera and interface. The movement component must exist by then,
 * and the animation component too when effects are shown.
 */
#include "level/hero/hero_data.h"

#include "engine/scene/fields.h"
#include "framework/messages/typed_messages.h"
#include "framework/save/quality.h"
#include "level/controller/camera_zoom.h"
#include "level/hero/hero_animation.h"
#include "level/hero/hero_die.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

constexpr float kRestZoomSeconds = 1;

}  // namespace

void HeroRevivalInfo::SetDeathType(DeathType type) {
  // Stored before die() is called, so the cause can already be read there; none only clears it.
  deathType_ = type;
  if (type != DeathType::none) HeroDie::This()->die();
}

void HeroData::OnFirstFrame() {
  // An object of its own, so the start position stays put when the hero moves.
  heroRevivalInfo.savePoint = Object::Create("startPoint");
  heroRevivalInfo.savePoint->SetPosition(GetObject().Position());
}

void HeroData::SetHeroState(HeroState state) {
  // Asking for the current state is dropped too, so Enter runs once per change.
  if (state == heroState_ || IsOnRattan() || springType == SpringType::getOn) return;
  if (heroState_ == HeroState::REST) {
    // Comes before the camera and interface are restored, so IDLE cannot end a rest.
    if (state == HeroState::IDLE) return;
    MsgCameraAction::inst().Send(MsgSubType::CAMERA_FOCUS_OFF);
    Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::ACTIVE);
  }
  heroState_ = state;
  if (Quality::ShowsEffects()) {
    HeroAnimControllor& animation = *HeroAnimControllor::This();
    state == HeroState::RUN ? animation.ShowRunEffect() : animation.HideRunEffect();
  }
  Enter(state);
}

void HeroData::Enter(HeroState state) {
  HeroMovementControllor& movement = *HeroMovementControllor::This();
  // States without a limit of their own keep the last one: STOP after RUN still has the running
  // speed.
  switch (state) {
    case HeroState::MOVE: movement.maxSpeed = movement.maxSpeedWalk; break;
    case HeroState::RUN: movement.maxSpeed = movement.maxSpeedRun; break;
    case HeroState::JUMP: movement.maxSpeed = movement.maxSpeedAir; break;
    case HeroState::ONWALL:
      movement.CleanJumpCount();
      jumpType = JumpType::none;
      break;
    case HeroState::REST:
      MsgCameraAction::inst().SendZoom(true, GetObject(), kCameraCloseZ, kRestZoomSeconds, true);
      Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::INACTIVE);
      break;
    case HeroState::Win:
      movement.SetEnableMove(false);
      movement.SetIsActive(false);
      break;
    default: break;
  }
}

void HeroData::SetHeroPosState(HeroPositionState state) {
  // Written even if the state is then refused. To enter RATTAN, rattanType must not be getOn yet.
  heroPosState = state;
  if (state == HeroPositionState::RATTAN) SetHeroState(HeroState::RATTAN);
  if (state == HeroPositionState::ROPE) SetHeroState(HeroState::ROPE);
}

std::string HeroData::GetStatusInfo() const {
  return "\nheroState:" + EnumName(heroState_) + "\nheroPosState:" + EnumName(heroPosState) +
         "\njumpType:" + EnumName(jumpType);
}

REGISTER_COMPONENT(HeroData);

}  // namespace quib
