/*
 * Turns the hero's state, vertical speed and jump type into an animation request each frame,
 * passed through Blend or Cut to the Hero. It also writes back: it advances jumpType so that a
 * jump's animation is started once, and it carries a fall through LAND and LANDING to IDLE. The
 * dust is made on the first frame if effects are shown, and HeroData starts and stops the running
 * dust as the state changes.
 */
#include "level/hero/hero_animation.h"

#include "data/config/cfg_managers.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/time_manager.h"
#include "framework/defs/animation_names.h"
#include "framework/particles/particle_tool.h"
#include "framework/particles/scene_particle.h"
#include "framework/save/quality.h"
#include "level/animation/anim_controllor.h"
#include "level/animation/animate_event.h"
#include "level/controller/game_controller.h"
#include "level/effects/particle_control.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

using namespace GameDefine;

// Degrees. A little under 45, which a slope of one in one reaches only up to rounding.
constexpr float kSlideSlope = 44.99f;
// Without a jump, the hero is seen to fall from this speed on.
constexpr float kFallingSpeed = -3;
constexpr float kGreetingGapSeconds = 3;
constexpr float kJumpFogTilt = 45;

float VerticalSpeed() { return HeroMovementControllor::This()->rig->velocity.y; }

bool HeroIs(HeroState state) { return HeroData::This()->heroState() == state; }

// The world whose ground the level shows. The beginner levels visit the other worlds' looks in
// turn, the first level the first world's, so they raise those worlds' dust.
const GameConfigWorld* LookedWorld(int levelId) {
  const LevelCfgManager& levels = LevelCfgManager::inst();
  const int world = levels.GetWorldId(levelId);
  // A beginner level with world level 2 takes world 2's configuration; a level of world 3 takes
  // world 3's.
  const bool visits = world == static_cast<int>(GameConfigWorld::WORLD::BEGINNER);
  return levels.GetWorldConfig(visits ? levels.GetWorldLevel(levelId) : world);
}

}  // namespace

void HeroAnimControllor::OnCreate() {
  BecomeThis();
  animator_ = GetObject().GetBelow<Animator>();
  animEvent_ = GetObject().GetBelow<AnimateEvent>();
  groundCheck_ = GetObject().Child("GroundCheck");
}

void HeroAnimControllor::OnFirstFrame() {
  // The fog handles then stay null, which the Show methods check for.
  if (!Quality::ShowsEffects()) return;
  AssetCache& cache = AssetCache::inst();
  if (const auto landing = cache.InstantiatePrefab(AssetCache::PREFAB_EFF_HERO_LANDFOG)) {
    // Hangs on the ground check and so travels with the feet.
    landing->SetParent(groundCheck_.Get(), Keep::Local);
    landing->SetLocalPosition({});
    landFog_ = landing->GetBelow<ParticleSystem>();
  }
  if (const auto puff = cache.InstantiatePrefab(AssetCache::PREFAB_EFF_HERO_JUMPFOG)) {
    jumpFog_ = puff->Add<ParticleControl>();
    // A sibling of the hero, not a child, so the puff stays where the jump began while the hero
    // moves on.
    puff->SetParent(GetObject().Parent(), Keep::Local);
    puff->SetLocalPosition({});
  }
  MakeRunFog();
}

void HeroAnimControllor::PlayAnim(const std::string& animName, bool isLoop, bool isReset,
                                  Action onComplete, bool isNeedMix) {
  // An empty name leaves the current animation alone.
  if (animName.empty()) return;
  Hero::This()->PlayAnim(animName, isLoop, isReset, std::move(onComplete), isNeedMix);
}

void HeroAnimControllor::PlayAnimTrigger(const std::string& animName, Action onFinish,
                                         Action onSpecial) {
  // Callbacks are stored before the trigger is set. An empty one does not overwrite what an
  // earlier call stored.
  if (animEvent_ && onFinish) animEvent_->onAnimateFinish = std::move(onFinish);
  if (animEvent_ && onSpecial) animEvent_->onAnimateSpecial = std::move(onSpecial);
  if (animator_) animator_->SetTrigger(animName);
}

// OnFrame repeats its request every frame, so neither this nor Cut asks for a reset.
void HeroAnimControllor::Blend(const char* name, bool isLoop, Action onComplete) {
  PlayAnim(name, isLoop, false, std::move(onComplete), true);
}

void HeroAnimControllor::Cut(const char* name, bool isLoop, Action onComplete) {
  PlayAnim(name, isLoop, false, std::move(onComplete), false);
}

void HeroAnimControllor::BlendOnceBefore(const char* first, const char* last, Action next) {
  // At game over this asks for the first animation each frame until its end cuts to the last one;
  // from then on the test fails and the last one is left alone.
  if (Hero::This()->animControllor->GetCurAnim() != last) Blend(first, false, std::move(next));
}

void HeroAnimControllor::OnFrame() {
  const Ref<HeroData> data = HeroData::This();
  if (!data) return;
  switch (data->heroState()) {
    case HeroState::IDLE:
    case HeroState::Win: Blend(ANI_STAND, true); break;
    case HeroState::MOVE: Blend(ANI_MOVE, true); break;
    case HeroState::RUN: AnimateRun(); break;
    case HeroState::JUMP:
    case HeroState::REBOUND:
      // A speed of exactly 0 goes to AnimateFall, which takes it as the landing.
      VerticalSpeed() > 0 ? AnimateRise(*data) : AnimateFall(*data, VerticalSpeed());
      break;
    case HeroState::STOP: Blend(ANI_STOP, false); break;
    case HeroState::RATTAN: Cut(ANI_CLIMB, true); break;
    case HeroState::ROPE: Cut(ANI_ROPE, true); break;
    case HeroState::LAND: AnimateLanding(*data); break;
    case HeroState::TRANSFER: Cut(ANI_JUMPING, true); break;
    case HeroState::GAMEOVER:
      BlendOnceBefore(ANI_HERO_DIE_BEGIN, ANI_HERO_DIE_END,
                      {this, [this] { Cut(ANI_HERO_DIE_END, false); }});
      break;
    case HeroState::ONWALL: Cut(ANI_CATCH_WALL_STAY, false); break;
    case HeroState::REST:
      BlendOnceBefore(ANI_REST, ANI_STAND, {this, &HeroAnimControllor::WaitBetweenGreetings});
      break;
    case HeroState::DANGER:
      BlendOnceBefore(ANI_DANGER, ANI_STAND, {this, [this] { Blend(ANI_STAND, true); }});
      break;
    // Nothing is requested here, so what is playing goes on; LANDING needs this to let the landing
    // animation finish.
    case HeroState::DIE:
    case HeroState::HURT:
    case HeroState::LANDING: break;
  }
}

void HeroAnimControllor::AnimateRun() {
  // The angle's sign is dropped, so slopes to both sides count. At -45 degrees the hero slides
  // with a vertical speed of -2, but runs with +2.
  const bool steep = std::abs(HeroMovementControllor::This()->curGroundAngle) >= kSlideSlope;
  steep&& VerticalSpeed() < 0 ? Cut(ANI_SLIDE, true) : Blend(ANI_RUN, true);
}

void HeroAnimControllor::AnimateRise(HeroData& data) {
  // Each starting value is replaced at once, so the next frame falls through to the default and
  // does not start the animation again.
  switch (data.jumpType) {
    case JumpType::shortJump:
      data.jumpType = JumpType::shortJumped;
      Cut(ANI_JUMP_BEGIN, false);
      break;
    // Only the type changes; the animation already playing carries on.
    case JumpType::longJump: data.jumpType = JumpType::longJumped; break;
    case JumpType::doubleJump:
      ShowJumpEffect();
      data.jumpType = JumpType::doubleJumped;
      Cut(ANI_JUMPING, false);
      break;
    case JumpType::springJumpe:
      Cut(ANI_HERO_SPRING_JUMP, false);
      // Skips the "-ed" stage, so AnimateFall blends to the fall as soon as the speed is negative,
      // even at -0.5.
      data.jumpType = JumpType::fall;
      break;
    default: break;
  }
}

void HeroAnimControllor::AnimateFall(HeroData& data, float speed) {
  if (speed == 0) {
    // The next frame then finds LAND and runs AnimateLanding.
    data.SetHeroState(HeroState::LAND);
    return;
  }
  // After a single jump the jump's own animation lasts all the way down.
  if (data.jumpType == JumpType::shortJumped || data.jumpType == JumpType::longJumped) return;
  // A double jump needs two frames: the first turns doubleJumped into fall, the second blends to
  // the falling animation. With none, as after walking off an edge, -2 changes nothing and -3.5
  // starts the fall.
  if (data.jumpType == JumpType::doubleJumped) {
    data.jumpType = JumpType::fall;
  } else if (data.jumpType == JumpType::fall || speed < kFallingSpeed) {
    data.jumpType = JumpType::none;
    Blend(ANI_FALL, true);
  }
}

void HeroAnimControllor::AnimateLanding(HeroData& data) {
  // On a spring SetHeroState would refuse LANDING, so the state stays LAND.
  if (data.springType == SpringType::getOn) {
    Cut(ANI_HERO_SPRING_JUMP_BEGIN, false);
  } else {
    const auto standUp = [] {
      // The hero may have jumped or run off before the animation ends; without this test it would
      // be forced back to IDLE.
      if (HeroIs(HeroState::LANDING)) HeroData::This()->SetHeroState(HeroState::IDLE);
    };
    Cut(ANI_JUMP_LANDING, false, {this, standUp});
    // Leaving LAND keeps the next frame from starting the landing and its dust again.
    data.SetHeroState(HeroState::LANDING);
  }
  ShowLandEffect();
}

void HeroAnimControllor::WaitBetweenGreetings() {
  Blend(ANI_STAND, true);
  const auto greetAgain = [] {
    // BlendOnceBefore holds back while the stand animation is current; the clearing lets the
    // greeting play again, provided the hero still rests.
    if (HeroIs(HeroState::REST)) Hero::This()->animControllor->ClearAnim();
  };
  TimeManager::Add(kGreetingGapSeconds, {this, greetAgain}, false, &GetObject());
}

void HeroAnimControllor::MakeRunFog() {
  // Made once. If the configuration or prefab was not there, the next start of a run tries again.
  if (runFog_) return;
  const GameConfigWorld* world = LookedWorld(GameController::GetSingleton().LevelId());
  const Ref<Object> dust =
      world ? AssetCache::inst().InstantiatePrefab(world->heroRunEffect) : nullptr;
  if (!dust) return;
  runFog_ = ParticleTool::PlayParticle(dust, GetObject(), true, true);
  // PlayParticle has set it going, but the dust must wait for ShowRunEffect.
  runFog_->Stop();
}

void HeroAnimControllor::ShowRunEffect() {
  // Only the first call of a run gets further, until HideRunEffect lowers the flag.
  if (std::exchange(isShowRun_, true)) return;
  MakeRunFog();
  if (runFog_) runFog_->Play(0);
}

void HeroAnimControllor::HideRunEffect() {
  // The exchange comes first, so the flag is lowered even when there is no dust to stop.
  if (std::exchange(isShowRun_, false) && runFog_) runFog_->Stop();
}

void HeroAnimControllor::ShowJumpEffect() {
  if (!jumpFog_) return;
  const HeroMovementControllor& movement = *HeroMovementControllor::This();
  // Left gives 45 and wins if both are set, right gives -45, neither leaves the puff upright.
  const float tilt = movement.isLeft ? kJumpFogTilt : movement.isRight ? -kJumpFogTilt : 0;
  jumpFog_->GetObject().SetPosition(groundCheck_->Position());
  jumpFog_->GetObject().SetAngle(tilt);
  jumpFog_->ShowHideParticle(true);
}

void HeroAnimControllor::ShowLandEffect() {
  if (landFog_) landFog_->Play();
}

REGISTER_COMPONENT(HeroAnimControllor);

}  // namespace quib
