/*
 * Moves scenery with tweens whose ends call back into the component. A cloud drifts past the right
 * edge, jumps to the left one and drifts again, so its loop runs through OnComplete. Sand of type
 * Lind is driven by a timer: Play raises it, and the end of that tween calls Sink. A Column plays
 * once, at creation.
 */
#include "level/scenery/moving_scenery.h"

#include "engine/animation/animator.h"
#include "engine/animation/object_tweens.h"
#include "engine/scene/fields.h"
#include "engine/tilemap/map_object.h"
#include "framework/core/time_manager.h"
#include "framework/defs/game_define.h"
#include "framework/particles/scene_particle.h"
#include "level/animation/animate_event.h"

namespace quib {
namespace {

constexpr float kSandDepth = 5;
// Rise, stay and sink take 2 + 3 + 0.7 = 5.7 seconds, so the sand is down again before the next
// period of 10 begins.
constexpr float kSandPeriod = 10;
constexpr float kSandRiseSeconds = 2;
constexpr float kSandStaySeconds = 3;
constexpr float kSandSinkSeconds = 0.7f;

}  // namespace

void TriggerCloud::Describe(Fields<TriggerCloud>& fields) {
  fields.Add("_width", &TriggerCloud::width_).Add("_moveSpeed", &TriggerCloud::moveSpeed_);
}

void TriggerCloud::OnFirstFrame() {
  if (const auto owner = GetObject().GetAbove<TmxObject>()) {
    moveSpeed_ = owner->properties.Float("moveSpeed", moveSpeed_);
  }
  const auto map = GetObject().GetAbove<TileMap>();
  // Drift divides by the speed, so a cloud with a speed of zero or less stays where it is.
  if (!map || moveSpeed_ <= 0) return;
  minX_ = map->WorldArea().x;
  maxX_ = map->WorldArea().Max().x;
  Drift();
}

void TriggerCloud::Drift() {
  const float end = maxX_ + width_;
  // Ten tiles at 0.5 tiles a second take 20 seconds. Measuring from the present position keeps the
  // speed the same on a shorter first lap.
  TweenX(GetObject(), end, (end - GetObject().Position().x) / (moveSpeed_ * GameDefine::TileBite))
      .SetEase(Ease::Linear)
      .OnComplete({this, &TriggerCloud::StartOver});
}

void TriggerCloud::StartOver() {
  // With a map from 0 to 40 and a width of 5, a full lap runs from -5 to 45.
  GetObject().SetPosition({minX_ - width_, GetObject().Position().y});
  Drift();
}

void TriggerSand::Describe(Fields<TriggerSand>& fields) {
  fields.Add("_sandType", &TriggerSand::sandType_);
}

void TriggerSand::OnCreate() {
  // Gathered before the branch, because Play needs the animators for both types.
  aniList_ = GetObject().GetAllBelow<Animator>();
  sand_ = GetObject().ChildAt(0);
  if (sandType_ == SandType::Column) {
    Play();
    return;
  }
  // The position set in the scene is the raised one; Play returns the sand to it.
  initPos_ = sand_->LocalPosition();
  sand_->SetLocalPosition(initPos_ + kDown * kSandDepth);
  particle_ = GetObject().Add<SceneParticle>();
  particle_->SetSortingLayer(false, false);
  // The last argument is the key by which OnDestroy removes the timer.
  TimeManager::Add(kSandPeriod, {this, &TriggerSand::Play}, true, this);
}

void TriggerSand::OnDestroy() { TimeManager::Remove(this); }

void TriggerSand::Play() {
  if (sandType_ == SandType::Lind) {
    particle_->Play(1);
    TweenLocalPosition(*sand_, initPos_, kSandRiseSeconds).OnComplete({this, &TriggerSand::Sink});
  }
  for (const Ref<Animator>& animator : aniList_) {
    if (const auto relay = animator->GetObject().Get<AnimateEvent>()) relay->onAnimateFinish = {};
    animator->SetTrigger("isPlay");
  }
}

void TriggerSand::Sink() {
  TweenLocalPosition(*sand_, initPos_ + kDown * kSandDepth, kSandSinkSeconds)
      .SetDelay(kSandStaySeconds);
}

REGISTER_COMPONENT(TriggerCloud);
REGISTER_COMPONENT(TriggerSand);

}  // namespace quib
