#pragma once

#include "level/objects/custom_object.h"

namespace quib {

class AnimControllor;

// The door at a level's end. It takes the hero from the player, walks it in, and wins the level.
class TriggerGameEnd final : public ITrigger {
 public:
  static void Describe(Fields<TriggerGameEnd>& fields);

  // Seconds of scaled time.
  static Routine DelyWin(float seconds);
  void Wait(float seconds, Action callback);

  void OnBecameVisible() override;
  void CheckContent() const override;

  Ref<AnimControllor> anim;

 private:
  void CustomUpdate() override;
  void HandleTriggerEnter(Collider& other) override;

  Routine WalkIn(Ref<Object> hero);
  Routine DropToGround(Ref<Object> hero);
  void Celebrate();
  void OnFirework(const Ref<Object>& firework);

  // What the camera frames at the end.
  Ref<Object> focusPoint_;
  bool isWave_ = false;
  bool isPlaying_ = false;
  bool isReached_ = false;
};

}  // namespace quib
