/*
 * Takes the hero through a pipe as one routine: hide animation at the entrance, curtain, move to
 * the exit, show animation. The camera is frozen and the game pad switched off before the first
 * animation, and both are restored on the way out. isTransfer stays set from start to end.
 */
#include "framework/defs/animation_names.h"
#include "framework/messages/typed_messages.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_animation.h"

namespace quib {
namespace {

// The length of the hero's animation into a pipe, and out of it.
constexpr float kPipeSeconds = 1;

Routine PlayHeroEnterEffect(Ref<Object> hero, Vec2 point) {
  HeroAnimControllor::This()->PlayAnimTrigger(GameDefine::ANI_HERO_TRANSFER_HIDE);
  hero->SetPosition(point);
  co_await Seconds{kPipeSeconds};
}

Routine PlayHeroAppearEffect() {
  HeroAnimControllor::This()->PlayAnimTrigger(GameDefine::ANI_HERO_TRANSFER_SHOW);
  co_await Seconds{kPipeSeconds};
}

}  // namespace

Routine GameController::PlayCutToAnim(bool active) {
  if (active) MsgCameraAction::inst().Send(MsgSubType::CAMERA_LOADING_OPEN);
  co_await EndOfFrame{};
  if (!active) MsgCameraAction::inst().Send(MsgSubType::CAMERA_LOADING_CLOSE);
}

Routine GameController::Transfer(Ref<Object> hero, Vec2 inPoint, Vec2 outPoint) {
  // A call made while a transfer is running ends here and sends nothing.
  if (std::exchange(isTransfer, true)) co_return;
  Message::Send(MsgType::TRANSFER, MsgSubType::INACTIVE);
  MsgCameraAction::inst().Send(MsgSubType::CAMERA_FREEZE);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);

  co_await PlayHeroEnterEffect(hero, inPoint);
  co_await PlayCutToAnim(true);
  hero->SetPosition(outPoint);
  // This must follow the move, because CAMERA_ACTIVE places the camera at the hero's position at
  // that moment.
  MsgCameraAction::inst().Send(MsgSubType::CAMERA_ACTIVE);
  co_await EndOfFrame{};
  co_await PlayCutToAnim(false);
  co_await PlayHeroAppearEffect();

  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::ACTIVE);
  Message::Send(MsgType::TRANSFER, MsgSubType::ACTIVE);
  isTransfer = false;
}

}  // namespace quib
