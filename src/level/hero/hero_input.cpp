/*
 * Turns pad messages into flags on the movement, which its next physics step reads, and watches
 * for idleness once a frame. Key messages are heard from LEVEL_INITIALIZED on and count while the
 * pad is active. A quick second press goes out as a GAME_PAD_KEY_DOUBLE message, which comes back
 * to OnKeyDouble here. After REST_TIME without activity the hero is put to REST, and a timer then
 * pauses the game if it is still resting.
 */
#include "level/hero/hero_input.h"

#include <utility>

#include "data/config/game_config.h"
#include "data/config/sounds.h"
#include "data/player/achievement_manager.h"
#include "data/running/game_model.h"
#include "engine/host/input.h"
#include "engine/scene/fields.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "framework/res/res.h"
#include "level/animation/anim_controllor.h"
#include "level/controller/game_controller.h"
#include "level/hero/bullet.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "services/ads/ad_tool.h"

namespace quib {
namespace {

constexpr int kAppleBulletId = 1;
// Seconds of rest after which the game pauses itself.
constexpr float kRestUntilPause = 5;

}  // namespace

void RoleController::OnFirstFrame() {
  movement_ = GetObject().Require<HeroMovementControllor>();
  Message::AddListener(MsgType::LEVEL_INITIALIZED, {this, &RoleController::OnLevelInited});
}

void RoleController::OnDestroy() {
  Message::RemoveListenersOf(this);
  TimeManager::Remove(&GetObject());
}

void RoleController::OnLevelInited() {
  isInited_ = true;
  Message::AddListener(MsgType::GAME_PAD_STATUS, {this, &RoleController::OnPadStatus});
  Message::AddListener(MsgType::GAME_PAD_KEY_DOUBLE, {this, &RoleController::OnKeyDouble});
  Message::AddListener(MsgType::GAME_PAD_KEY_DOWN, {this, &RoleController::OnKeyDown});
  Message::AddListener(MsgType::GAME_PAD_KEY_UP, {this, &RoleController::OnKeyUp});
  doubleTimeDic_.fill({.upTime = Time().now});
  curRestTime_ = Time().SinceSceneLoad();
}

void RoleController::ResetController() { movement_->isLeft = movement_->isRight = false; }

void RoleController::OnPadStatus(std::optional<MsgSubType> status) {
  if (!status) return;
  isActive_ = status == MsgSubType::ACTIVE;
  // Both switching on and switching off let go of the directions, so a key held across the change
  // must be pressed again.
  ResetController();
  // The key's release goes unheard while the pad is off.
  shouldSendJumpMsg_ = true;
}

void RoleController::OnKeyDown(std::optional<MsgSubType> key) {
  if (!isActive_ || !key) return;
  switch (*key) {
    case MsgSubType::LEFT_KEY: movement_->isLeft = true; break;
    case MsgSubType::RIGHT_KEY: movement_->isRight = true; break;
    case MsgSubType::JUMP_KEY:
      // The exchange makes a repeated key-down without a release between count as one jump.
      if (std::exchange(shouldSendJumpMsg_, false)) movement_->SetIsUp(true);
      break;
    // Leaves before CountPress, whose table has no entry for this key.
    case MsgSubType::ATTACK_KEY: HeroAttack(); return;
    default: return;
  }
  CountPress(*key);
}

void RoleController::CountPress(MsgSubType key) {
  // The key's enum value is the index, so left, right and jump must lie in 0 to 2; at() throws
  // otherwise.
  DoubleData& presses = doubleTimeDic_.at(static_cast<std::size_t>(key));
  if (Time().now - presses.upTime > GameDefine::DOUBLE_TIME) presses.number = 0;
  if (++presses.number > 1) {
    Message::Send(MsgType::GAME_PAD_KEY_DOUBLE, key);
    // Starting again from 0 makes pairs: four quick presses count 1, 2, 1, 2 and send two doubles,
    // not three.
    presses.number = 0;
  }
  presses.upTime = Time().now;
}

void RoleController::OnKeyUp(std::optional<MsgSubType> key) {
  if (!isActive_) return;
  if (key == MsgSubType::JUMP_KEY) {
    // ReleaseUp rather than SetIsUp(false), which would lose a press that no physics step has
    // taken up yet.
    movement_->ReleaseUp();
    shouldSendJumpMsg_ = true;
  }
  if (key == MsgSubType::LEFT_KEY) movement_->isLeft = movement_->isDoubleMove = false;
  if (key == MsgSubType::RIGHT_KEY) movement_->isRight = movement_->isDoubleMove = false;
}

void RoleController::OnKeyDouble(std::optional<MsgSubType> key) {
  if (key == MsgSubType::LEFT_KEY || key == MsgSubType::RIGHT_KEY) movement_->isDoubleMove = true;
}

void RoleController::HeroAttack() {
  if (GameModel::inst().CurLevelApples() <= 0) return;
  const GameConfigBullet* bullet = GameConfig::getBullet(kAppleBulletId);
  // Checked before ITEM_USE is sent, so a missing bullet entry costs no apple.
  if (!bullet) return;
  Message::Send(MsgType::ITEM_USE, ItemCollectInfo{ItemType::BULLET, 1});
  PlaySound(SOUNDID::SOUND_CLICK_ATTACK);
  AchievementManager::CheckAchievement(AchievementType::bulletConsume, 1,
                                       static_cast<int>(ItemType::BULLET));
  Res::GetSingleton().CreateEntity(bullet->prefab, GetObject().Parent(), false,
                                   {this, &RoleController::Launch}, Res::GROUP_GAME);
}

void RoleController::Launch(const Ref<Object>& apple) {
  const Ref<Bullet> bullet = apple ? apple->GetBelow<Bullet>() : nullptr;
  if (!bullet) return;
  // Facing and position are read in this callback, so they are the hero's at launch and not at the
  // key press.
  bullet->direction = movement_->moveAcDirection();
  bullet->GetObject().SetPosition(GetObject().Position() + kUp * GameDefine::TileBite);
}

void RoleController::OnFrame() {
  const float now = Time().SinceSceneLoad();
  const Ref<HeroData> data = HeroData::This();
  const bool canRest = isInited_ && isActive_ && data && Core::inst().IsPlayState();
  // Idle time counts from when the hero last stood still in play, so that neither a long run on a
  // held key nor a death, a pause or a revival puts the hero to sleep the moment play goes on: this
  // runs only while play does, so a frame that does not follow the last one seen comes after a
  // hold.
  const std::int64_t frame = Time().frame;
  // Kept out of the condition below, where a short circuit could skip the exchange and leave
  // lastFrame_ stale. With 100 stored, frame 101 goes on counting and frame 160 is a resumption.
  const bool resumed = frame != std::exchange(lastFrame_, frame) + 1;
  // canRest comes first because it includes the null check on data, which the state test relies
  // on.
  const bool busy = !canRest || resumed || data->heroState() != HeroState::IDLE ||
                    movement_->isLeft || movement_->isRight;
  if (busy || Singleton<Input>().AnyPressed() || AdTool::inst().IsShowing()) {
    curRestTime_ = now;
  } else if (now - curRestTime_ >= REST_TIME) {
    // Once the state is REST it is no longer IDLE, so the following frames count as busy and do
    // not start a second rest.
    StartRest();
  }
}

void RoleController::StartRest() {
  HeroData::This()->SetHeroState(HeroState::REST);
  // A vine or a spring refuses the change.
  if (HeroData::This()->heroState() != HeroState::REST) return;
  Hero::This()->animControllor->ClearAnim();
  const auto pauseRunningLevel = [this] {
    // PauseGame asks for the state again when the timer fires, since the hero may have moved
    // during those 5 seconds.
    if (GameController::GetSingleton().isGameRunning()) PauseGame();
  };
  TimeManager::Add(kRestUntilPause, {this, pauseRunningLevel}, false, &GetObject());
}

void RoleController::PauseGame() {
  if (HeroData::This()->heroState() == HeroState::REST) Core::inst().Pause(true);
}

REGISTER_COMPONENT(RoleController);

}  // namespace quib
