#pragma once

#include <string>

#include "level/hero/hero_part.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace quib {

class AnimateEvent;
class HeroData;
class ParticleControl;
class SceneParticle;

// Chooses the hero's animation from its state, every frame, and kicks up its dust.
class HeroAnimControllor final : public Component, public HeroPart<HeroAnimControllor> {
 public:
  void PlayAnim(const std::string& animName, bool isLoop, bool isReset, Action onComplete = {},
                bool isNeedMix = true);
  // For the animator, which plays over the skeleton: blinking, and going through a pipe.
  void PlayAnimTrigger(const std::string& animName, Action onFinish = {}, Action onSpecial = {});

  void ShowRunEffect();
  void HideRunEffect();
  void ShowJumpEffect();
  void ShowLandEffect();

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnFrame() override;
  // Blend from the animation before, or cut to the new one.
  void Blend(const char* name, bool isLoop, Action onComplete = {});
  void Cut(const char* name, bool isLoop, Action onComplete = {});
  // Plays `first` once and then runs `next`, unless `last`, where that leads, is already playing.
  void BlendOnceBefore(const char* first, const char* last, Action next);
  void AnimateRun();
  void AnimateRise(HeroData& data);
  void AnimateFall(HeroData& data, float speed);
  void AnimateLanding(HeroData& data);
  void WaitBetweenGreetings();
  void MakeRunFog();

  Ref<Animator> animator_;
  Ref<AnimateEvent> animEvent_;
  Ref<Object> groundCheck_;
  Ref<ParticleSystem> landFog_;
  Ref<ParticleControl> jumpFog_;
  Ref<SceneParticle> runFog_;
  bool isShowRun_ = false;
};

}  // namespace quib
