/*
 * Plays named animations through skeletons, a ClipPlayer or an Animator, whichever animType
 * selects when the component is created. Both forms of PlayAnim build on one request type and end
 * in PlaySkeletonAnimation or PlayClip. A skeleton's completion is timed by a routine held in
 * wait_, while an Animator's is handed to the AnimateEvent on the same object.
 */
#include "level/animation/anim_controllor.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"
#include "framework/core/time_manager.h"
#include "level/animation/animate_event.h"

namespace quib {
namespace {

// Where a stopped skeleton is put: past the end of what does not loop.
constexpr float kLastFrameSeconds = 1;

}  // namespace

void AnimControllor::Describe(Fields<AnimControllor>& fields) {
  fields.Add("animType", &AnimControllor::animType);
}
REGISTER_COMPONENT(AnimControllor);

// animType must be set before this runs: only the players of that type are looked up, and the
// others stay null.
void AnimControllor::OnCreate() {
  switch (animType) {
    case AnimType::SkeletonAnimation: animList = GetObject().GetAllBelow<Skeleton>(); break;
    case AnimType::Animation: animation_ = GetObject().GetBelow<ClipPlayer>(); break;
    case AnimType::Animator:
      animator_ = GetObject().GetBelow<Animator>();
      animateEvent_ = GetObject().Get<AnimateEvent>();
      break;
  }
}

void AnimControllor::PlayAnim(std::string_view anim, bool isLoop, bool isReset, Action onComplete,
                              bool isNeedMix) {
  // animatorType keeps its default, Play, so an Animator takes `anim` as the name of a state.
  const AnimParema request{
      .animName = std::string(anim), .isLoop = isLoop, .isReset = isReset, .isNeedMix = isNeedMix};
  if (animType == AnimType::SkeletonAnimation) {
    PlaySkeletonAnimation(request, onComplete);
  } else {
    PlayClip(request, std::move(onComplete));
  }
}

void AnimControllor::PlayAnim(const AnimParema& animParema, Action onComplete) {
  if (animType == AnimType::SkeletonAnimation) {
    // The lambda owns a copy of the request, since this call returns before the tick comes.
    TimeManager::CallLater(
        {this, [this, animParema, onComplete] { PlaySkeletonAnimation(animParema, onComplete); }});
    return;
  }
  // StopAnim disables the animator, so it is enabled again before it is driven.
  if (animator_) animator_->SetEnabled(true);
  PlayClip(animParema, std::move(onComplete));
}

void AnimControllor::PlaySkeletonAnimation(const AnimParema& request, const Action& onComplete) {
  const std::string& anim = request.animName;
  // curAnim_ is not cleared when a pass ends, so playing the same animation again needs isReset,
  // even after it has finished. A request ignored here does not call onComplete.
  if (!request.isReset && curAnim_ == anim) return;
  // A copy: a completion may collect the skeletons anew.
  for (const Ref<Skeleton>& skeleton : std::vector(animList)) {
    if (!skeleton) continue;
    if (!skeleton->Has(anim)) {
      onComplete();
      continue;
    }
    if (!request.isReset && skeleton->Current() == anim) continue;
    skeleton->Play(anim, request.isLoop, request.isNeedMix);
    // Stopped even when there is no new callback, so an older completion cannot arrive during this
    // animation. One wait_ serves all the skeletons, and each one that starts replaces the wait of
    // the one before.
    wait_.Stop();
    if (onComplete) wait_ = StartRoutine(CompleteAfter(skeleton->LengthOf(anim), onComplete));
    curAnim_ = anim;
  }
}

Routine AnimControllor::CompleteAfter(float seconds, Action onComplete) {
  co_await Seconds{seconds};
  // Cleared before the callback, which may play the next animation: that play would otherwise stop
  // the routine it is running in, and clearing afterwards would lose its new handle.
  wait_ = {};
  onComplete();
}

void AnimControllor::PlayClip(const AnimParema& request, Action onComplete) {
  if (!animation_ && !animator_) {
    onComplete();
    return;
  }
  // Stored before playing, so that an event of this play finds it. A callback still waiting from
  // an earlier play is replaced without being called.
  if (animateEvent_) animateEvent_->onAnimateFinish = std::move(onComplete);
  if (animation_) animation_->Play(request.animName);
  if (animator_) DriveAnimator(request);
}

void AnimControllor::DriveAnimator(const AnimParema& request) {
  const std::string& name = request.animName;
  switch (request.animatorType) {
    case AnimatorType::Play: animator_->Play(name); break;
    case AnimatorType::SetTrigger: animator_->SetTrigger(name); break;
    case AnimatorType::SetBool: animator_->SetFlag(name, request.animatorBool); break;
    case AnimatorType::SetFloat: animator_->SetNumber(name, request.animatorFloat); break;
    case AnimatorType::SetInt:
      // Integers share the float setter; a float holds whole numbers exactly up to 16,777,216.
      animator_->SetNumber(name, static_cast<float>(request.animatorInt));
      break;
  }
}

void AnimControllor::StopAnim() {
  if (animType == AnimType::SkeletonAnimation) StopAnimAtLastFrame();
  if (animation_) animation_->Stop();
  if (animator_) animator_->SetEnabled(false);
}

void AnimControllor::StopAnimAtLastFrame() {
  for (const Ref<Skeleton>& skeleton : animList) {
    if (skeleton) skeleton->Seek(kLastFrameSeconds);
  }
}

void AnimControllor::SetAnimSortOrder(std::string_view name, int order, bool isAddOrder) {
  // Collected anew, so skeletons added since OnCreate are included. With isAddOrder and an order
  // of 5, three skeletons get 5, 6 and 7.
  animList = GetObject().GetAllBelow<Skeleton>();
  for (const Ref<Skeleton>& skeleton : animList) {
    skeleton->SetSortingLayer(name);
    skeleton->sortingOrder = order;
    if (isAddOrder) ++order;
  }
}

void AnimControllor::SetAnimTimeScale(float scale) {
  for (const Ref<Skeleton>& skeleton : animList) {
    if (skeleton) skeleton->SetTimeScale(scale);
  }
}

}  // namespace quib
