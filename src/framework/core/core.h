#pragma once

#include "framework/core/singletons.h"

namespace quib {

// The application's root component. It decides whether play time runs: the timers and the engine's
// play clock, which the level's objects live by. It hosts the routines that must outlive a scene.
class Core : public BehaviourSingleton<Core> {
 public:
  // The one a scene placed, or a new one when none has yet.
  static Core& inst() { return GetSingleton(); }

  bool IsPlayState() const { return isPlayState_; }
  bool IsWatchAd() const { return isWatchAd_; }

  // Both send GAME_PLAY_STATE before IsPlayState changes, so listeners must use the payload.
  void Pause(bool openPauseWindow = false);
  void Resume();

  // Waits in scaled time, which neither a pause nor an ad stops.
  RoutineHandle Wait(float time, Action callback);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void HoldPlayUnlessRunning() const;

  bool isPlayState_ = false;
  bool isWatchAd_ = false;
};

}  // namespace quib
