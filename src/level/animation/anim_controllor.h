#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"
#include "framework/engine_names.h"
#include "level/animation/anim_parema.h"

namespace engine {
class Animator;
class ClipPlayer;
class Skeleton;
}  // namespace engine

namespace quib {

class AnimateEvent;

// The skeletons, the ClipPlayer or the Animator at or below the object.
NAMED_ENUM(AnimType, SkeletonAnimation, Animation, Animator);

// One way to play an actor's animations, whatever they are made of.
class AnimControllor : public Component {
 public:
  static void Describe(Fields<AnimControllor>& fields);

  // Skeletons ignore the animation they are playing unless `isReset` is set, and complete after
  // one pass; a later play cancels that. Clips complete by their "AnimateFinish" event. What cannot
  // be played at all completes at once.
  void PlayAnim(std::string_view anim, bool isLoop = true, bool isReset = false,
                Action onComplete = {}, bool isNeedMix = true);
  // Skeletons start at the next tick of play time.
  void PlayAnim(const AnimParema& animParema, Action onComplete = {});
  void StopAnim();
  void StopAnimAtLastFrame();

  // Forgets the name of the skeleton animation started last.
  void ClearAnim() { curAnim_.clear(); }
  const std::string& GetCurAnim() const { return curAnim_; }

  void SetAnimSortOrder(std::string_view name, int order, bool isAddOrder);
  void SetAnimTimeScale(float scale);

  void OnCreate() override;

  AnimType animType = AnimType::SkeletonAnimation;
  std::vector<Ref<Skeleton>> animList;

 private:
  void PlaySkeletonAnimation(const AnimParema& request, const Action& onComplete);
  void PlayClip(const AnimParema& request, Action onComplete);
  void DriveAnimator(const AnimParema& request);
  Routine CompleteAfter(float seconds, Action onComplete);

  Ref<ClipPlayer> animation_;
  Ref<Animator> animator_;
  Ref<AnimateEvent> animateEvent_;
  std::string curAnim_;
  RoutineHandle wait_;
};

}  // namespace quib
