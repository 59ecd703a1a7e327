/*
 * Runs every tween from one list, once a frame. StartTween adds a run to the TweenRunner's list;
 * the runner moves it on and hands the eased share of the way to `apply`. Tween handles refer
 * weakly to their run, so calls on them do nothing once it is gone. Ending a run just marks it,
 * and the runner drops marked runs after its loop.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

struct TweenRun {
  bool Active() const { return !ended && target.Alive(); }

  void Advance(float seconds) {
    // The delay takes its part of the frame first: with 0.1 left, a frame of 0.25 seconds plays
    // 0.15.
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > 0) return;
    playhead.Advance(pass, seconds - waited);
    const Timeline whole{.length = pass.length * static_cast<float>(std::max(passes, 0))};
    // A pass of length 0 completes at once even when looping forever, so the division below never
    // meets 0.
    const bool endless = passes == kLoopForever && pass.length > 0;
    if (!endless && playhead.ReachedEnd(whole)) {
      Complete();
    } else {
      apply(Eased(ease, playhead.Position(pass) / pass.length));
    }
  }

  void Complete() {
    // Set before the callbacks, so that completing the tween again from inside one does nothing.
    ended = true;
    // An even number of there-and-back passes ends where it began: two passes finish at 0, three
    // at 1.
    const bool endsAtStart = pass.wrap == WrapMode::PingPong && passes % 2 == 0;
    apply(endsAtStart ? 0 : 1);
    completion();
  }

  LifeWatch target;
  Delegate<float> apply;
  Timeline pass;
  Playhead playhead;
  Action completion;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int passes = 1;
  bool paused = false;
  bool ended = false;
  bool playClock = false;
};

namespace {

class TweenRunner : public Tracked {
 public:
  TweenRunner() { Engine::Current().Schedule(Phase::Tweens, {this, &TweenRunner::Advance}); }

  std::vector<std::shared_ptr<TweenRun>> runs;

 private:
  // Tweens that a callback starts wait for the next frame.
  void Advance() {
    // A callback may grow the list and move its pointers, but the runs themselves stay put, so
    // `run` remains valid.
    const std::size_t count = runs.size();
    const bool held = Engine::Current().PlayHeld();
    for (std::size_t i = 0; i < count; ++i) {
      TweenRun& run = *runs[i];
      if (run.Active() && !run.paused && !(held && run.playClock)) {
        Guarded([&] { run.Advance(Time().delta); });
      }
    }
    std::erase_if(runs, [](const auto& run) { return !run->Active(); });
  }
};

// The pointers are for immediate use, as the runner's next pass may drop the runs.
std::vector<TweenRun*> RunsOf(const Tracked& target) {
  std::vector<TweenRun*> found;
  for (const auto& run : Singleton<TweenRunner>().runs) {
    if (run->target == target.Life() && run->Active()) found.push_back(run.get());
  }
  return found;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto run = run_.lock()) run->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto run = run_.lock()) run->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, TweenLoop loop) const {
  if (const auto run = run_.lock()) {
    // Counts passes in total, not repeats: 3 plays three times, 0 plays once and a negative count
    // goes on forever.
    run->passes = count < 0 ? kLoopForever : std::max(count, 1);
    run->pass.wrap = loop == TweenLoop::Restart ? WrapMode::Loop : WrapMode::PingPong;
  }
  return *this;
}

Tween Tween::OnComplete(Action completion) const {
  if (const auto run = run_.lock()) run->completion = std::move(completion);
  return *this;
}

bool Tween::Active() const {
  const auto run = run_.lock();
  return run && run->Active();
}

void Tween::Pause() const {
  if (const auto run = run_.lock()) run->paused = true;
}

void Tween::Resume() const {
  if (const auto run = run_.lock()) run->paused = false;
}

// Leaves the value where it is and doesn't call the completion.
void Tween::Kill() const {
  if (const auto run = run_.lock()) run->ended = true;
}

// Jumps to the end even when paused or delayed, and runs the callbacks before returning.
void Tween::Complete() const {
  if (const auto run = run_.lock(); run && run->Active()) run->Complete();
}

// `apply` is not called here but from the runner, so settings chained onto the returned handle are
// in place by then.
Tween StartTween(const Tracked& target, float seconds, Delegate<float> apply) {
  auto run = std::make_shared<TweenRun>();
  run->target = target.Life();
  run->playClock = OnPlayClock(target);
  run->apply = std::move(apply);
  run->pass.length = std::max(seconds, 0.0f);
  return Tween(Singleton<TweenRunner>().runs.emplace_back(std::move(run)));
}

void KillTweens(const Tracked& target) {
  for (TweenRun* run : RunsOf(target)) run->ended = true;
}

void PauseTweens(const Tracked& target) {
  for (TweenRun* run : RunsOf(target)) run->paused = true;
}

void ResumeTweens(const Tracked& target) {
  for (TweenRun* run : RunsOf(target)) run->paused = false;
}

bool IsTweening(const Tracked& target) { return !RunsOf(target).empty(); }

}  // namespace engine
