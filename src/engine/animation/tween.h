#pragma once

// The tween system of both the scene and the widgets. A tween starts by itself, runs in scaled time
// (on inactive objects too), and ends silently when its target is destroyed.
//
//   TweenValue(*this, 0.0f, 100.0f, 0.5f, [this](float value) { SetValue(value); })
//       .SetEase(Ease::Linear)
//       .OnComplete({this, &Bar::Filled});
//
// object_tweens.h has the ready-made ones for scene objects.

#include <memory>
#include <optional>

#include "engine/animation/ease.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace engine {

struct TweenRun;

enum class TweenLoop { Restart, PingPong };
inline constexpr int kLoopForever = -1;

// A handle on a tween; harmless when empty and after the tween's end.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : run_(std::move(run)) {}

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // `count` is the number of passes in all.
  Tween SetLoops(int count, TweenLoop loop = TweenLoop::Restart) const;
  // Replaces any earlier completion.
  Tween OnComplete(Action completion) const;

  // Neither finished nor killed; it may be paused or delayed.
  bool Active() const;
  void Pause() const;
  void Resume() const;
  // Ends it where it stands, without the completion.
  void Kill() const;
  // Ends it at its final value, with the completion.
  void Complete() const;

 private:
  std::weak_ptr<TweenRun> run_;
};

// Calls `apply` every frame with the eased progress from 0 to 1, while `target` is alive.
Tween StartTween(const Tracked& target, float seconds, Delegate<float> apply);

// Tweens a float, Vec2 or Color from what `get` gives when the delay is over.
template <class T, class Get, class Set>
Tween TweenProperty(const Tracked& target, Get get, Set set, T to, float seconds) {
  return StartTween(target, seconds,
                    {&target, [get, set, to, from = std::optional<T>()](float t) mutable {
                       if (!from) from = get();
                       set(t == 1 ? to : Lerp<T>(*from, to, t));
                     }});
}

template <class T, class Set>
Tween TweenValue(const Tracked& target, T from, T to, float seconds, Set set) {
  return TweenProperty(target, [from] { return from; }, std::move(set), to, seconds);
}

// These act on all tweens that a target has now.
void KillTweens(const Tracked& target);
void PauseTweens(const Tracked& target);
void ResumeTweens(const Tracked& target);
bool IsTweening(const Tracked& target);

}  // namespace engine
