/*
 * Plays the end of a level as a chain of routines and callbacks that starts when the hero first
 * touches the door. WalkIn brings the hero down if it is in the air, moves it to the door and
 * hides it; then Celebrate plays the effects, and DelyWin reports the win as the last step. Before
 * the touch, the door waves at intervals once it has been seen. `isReached_` is not reset, so the
 * chain runs once for each door and the waving does not come back.
 */
#include "world/triggers/exit_door.h"

#include "data/player/achievement_manager.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/assets/asset_cache.h"
#include "framework/assets/prefab_helper.h"
#include "framework/messages/typed_messages.h"
#include "framework/particles/particle_system_tool.h"
#include "framework/save/quality.h"
#include "level/animation/anim_controllor.h"
#include "level/controller/camera_zoom.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

constexpr char kWaveAnim[] = "yaohuang";
constexpr char kLightUpAnim[] = "jihuo";
constexpr char kLitAnim[] = "xunhuan";

constexpr int kSecondsBetweenWaves = 6;
constexpr float kApproachZoomSeconds = 2.5f;
constexpr float kFinalZoomSeconds = 1;
constexpr float kDropGravity = 4;
constexpr float kPauseAfterDrop = 0.5f;

// An empty callback ends the routine at once, without the wait. Both parameters are taken by
// value, because the routine outlives the call that started it.
Routine CallLater(float seconds, Action callback) {
  if (!callback) co_return;
  co_await Seconds{seconds};
  callback();
}

void CheckCleanRuns(const Hero& hero) {
  using AchievementManager::CheckAchievement;
  if (hero.isFinishWithoutCollectCoin) CheckAchievement(AchievementType::finishLevelWithoutCoin);
  if (hero.isFinishWithoutKillMonster) {
    CheckAchievement(AchievementType::finishLevelWithoutKillMonster);
  }
}

}  // namespace

void TriggerGameEnd::Describe(Fields<TriggerGameEnd>& fields) {
  fields.Inherit<ITrigger>()
      .Add("anim", &TriggerGameEnd::anim)
      .Add("focusPoint", &TriggerGameEnd::focusPoint_);
}

// The waving, the walk and the celebration use both without a test of their own.
void TriggerGameEnd::CheckContent() const {
  if (!anim || !focusPoint_) throw std::invalid_argument("anim and focusPoint must be set");
}

// A door that comes into view again after the touch must not wave, as that would break into the
// light-up animation.
void TriggerGameEnd::OnBecameVisible() {
  isWave_ = !isReached_;
  anim->SetAnimTimeScale(1);
}

void TriggerGameEnd::CustomUpdate() {
  const auto second = static_cast<int>(Time().SinceSceneLoad());
  // The time is cut to whole seconds, so at 12.0 to 12.99 the remainder is 0 in every frame.
  // `isPlaying_` keeps those frames from starting the wave again while it plays.
  if (!isWave_ || isPlaying_ || second % kSecondsBetweenWaves != 0) return;
  isPlaying_ = true;
  anim->PlayAnim(kWaveAnim, false, true, {this, [this] { isPlaying_ = false; }});
}

void TriggerGameEnd::HandleTriggerEnter(Collider& other) {
  // The layer is tested first, so another object's touch leaves `isReached_` as it was. The
  // exchange lets only the hero's first touch through.
  if (other.GetObject().GetLayer() != LayerType::Hero || std::exchange(isReached_, true)) return;
  CheckCleanRuns(*Hero::This());
  GameController::GetSingleton().SetGameWin();
  HeroData::This()->SetHeroState(HeroState::Win);
  Message::Send(MsgType::GAME_PAD_STATUS, MsgSubType::INACTIVE);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::INACTIVE);
  isWave_ = false;
  StartRoutine(WalkIn(Hero::This()->GetObject()));
}

Routine TriggerGameEnd::WalkIn(Ref<Object> hero) {
  const Ref<HeroMovementControllor> movement = HeroMovementControllor::This();
  const Vec2 door = GetObject().Position();
  MsgCameraAction& camera = MsgCameraAction::inst();
  focusPoint_->SetZ(GetObject().Z());
  camera.SendZoom(true, GetObject(), kCameraCloseZ, kApproachZoomSeconds, true);
  // The walk uses the same left and right flags that move the hero in play, so movement is
  // switched on before one of them is set.
  movement->SetIsActive(true);
  movement->SetEnableMove(true);

  if (movement->isGround()) {
    HeroData::This()->SetHeroState(HeroState::MOVE);
  } else {
    co_await DropToGround(hero);
  }
  (hero->Position().x > door.x ? movement->isLeft : movement->isRight) = true;
  co_await Until{[&] { return std::abs(hero->Position().x) > std::abs(door.x); }};

  // Either flag may have been set, so both are cleared. The hero is halted and put exactly on the
  // door before it is hidden.
  movement->isLeft = movement->isRight = false;
  movement->stop(true);
  hero->SetPosition(door);
  hero->SetActive(false);
  // Set once more, because the walk or the drop has replaced the Win state from the first touch.
  HeroData::This()->SetHeroState(HeroState::Win);
  camera.SendZoom(true, focusPoint_, kCameraCloseZ, kFinalZoomSeconds, true);
  camera.Send(MsgSubType::CAMERA_FREEZE);
  Celebrate();
}

// WalkIn waits for this to finish before it sets a direction, so the hero comes straight down and
// walks only after a short rest.
Routine TriggerGameEnd::DropToGround(Ref<Object> hero) {
  const Ref<HeroMovementControllor> movement = HeroMovementControllor::This();
  const Ref<HeroData> data = HeroData::This();
  movement->stop(true);
  movement->rig->gravityScale = kDropGravity;
  // The body must be simulated for gravity to act on it; otherwise the wait for the ground below
  // might not end.
  movement->rig->SetSimulated(true);
  data->heroPosState = HeroPositionState::AIR;
  data->SetHeroState(HeroState::JUMP);
  data->jumpType = JumpType::fall;
  co_await Until{[&] { return movement->isGround(); }};

  data->heroPosState = HeroPositionState::GROUND;
  movement->stop(true);
  // Keeps the x of the landing and takes the door's height, so that the walk runs level with the
  // door.
  hero->SetPosition({hero->Position().x, GetObject().Position().y});
  co_await Seconds{kPauseAfterDrop};
}

// Both ways end in DelyWin. With effects off, the light-up animation is left out too, since it
// starts from the firework's callback.
void TriggerGameEnd::Celebrate() {
  anim->SetAnimTimeScale(1);
  if (Quality::ShowsEffects()) {
    PrefabHelper::setPrefebOnParent(AssetCache::PREFAB_EFF_LEVEL_WIN_YANHUA, GetObject(),
                                    {this, &TriggerGameEnd::OnFirework}, true, false);
  } else {
    StartRoutine(DelyWin(0));
  }
}

// The firework's time is counted from the end of the light-up animation, not from its own start.
// Without a firework it is 0, and the win follows as soon as the door is lit. `seconds` is
// captured by value, because `stayLit` runs after this method has returned.
void TriggerGameEnd::OnFirework(const Ref<Object>& firework) {
  const float seconds = firework ? ParticleSystemTool::GetParticleSystemTime(*firework) : 0;
  const auto stayLit = [this, seconds] {
    anim->PlayAnim(kLitAnim);
    StartRoutine(DelyWin(seconds));
  };
  anim->PlayAnim(kLightUpAnim, false, false, {this, stayLit});
}

Routine TriggerGameEnd::DelyWin(float seconds) {
  co_await Seconds{seconds};
  GameController::GetSingleton().GameWin();
}

void TriggerGameEnd::Wait(float seconds, Action callback) {
  StartRoutine(CallLater(seconds, std::move(callback)));
}

REGISTER_COMPONENT(TriggerGameEnd);

}  // namespace quib
