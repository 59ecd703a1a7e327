/*
 * Runs each frame in order: input and loading, then the physics steps that are due, then the
 * remaining phases, and last it frees whatever FreeLater was given. Steps have a fixed length and
 * are counted from an origin on the play clock, so how many run depends on elapsed play time and
 * not on the frame rate. Singletons sit in numbered slots and are released newest first at
 * shutdown.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine {
namespace {

// kStepSeconds as a double would drift, and a frame of exactly one step would now and then get
// none.
constexpr double kExactStep = 0.02;
constexpr double kStepTolerance = 1e-4;

// Keeps the shakes' stream apart from the game's.
constexpr std::uint64_t kShakeSalt = 0x5e4b3a2918070605;

}  // namespace

Engine::Engine(EngineSetup setup)
    : random(setup.seed),
      cosmeticRandom(~setup.seed),
      shakeRandom(~setup.seed ^ kShakeSalt),
      setup_(std::move(setup)) {
  if (current_) throw std::logic_error("an engine is already running");
  current_ = this;
  // Made before any other singleton, so it is released last and the others can still log while
  // they go.
  Get<LogStream>();
}

Engine::~Engine() {
  shuttingDown_ = true;
  Guarded([&] { onShutDown(); });
  FreeRemains();
  while (!kept_.empty()) {
    // Taken off the list before its release, so that a singleton first made by a destructor lands
    // at the end and is released next.
    const Kept newest = kept_.back();
    kept_.pop_back();
    newest.release(slots_[newest.slot]);
    slots_[newest.slot] = nullptr;
    FreeRemains();
  }
  current_ = nullptr;
}

std::size_t Engine::NewSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Engine::Keep(std::size_t slot, void* singleton, void (*release)(void*)) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = singleton;
  kept_.push_back({slot, release});
}

void Engine::RunFrame(float seconds) {
  setup_.clock->FramePassed(seconds);
  ++time.frame;
  time.unscaledDelta = seconds;
  time.unscaledNow += seconds;
  const float delta = std::min(seconds, kLongestFrameSeconds) * time.scale;
  const double frameEnd = time.now + delta;

  time.delta = delta;
  RunPhases(Phase::Input, Phase::Loading);
  // Decided after the input, which may hold or release it.
  const double playEnd = playHeld_ ? time.playNow : time.playNow + delta;
  RunDueSteps(playEnd, frameEnd - playEnd);
  time.delta = delta;
  time.now = frameEnd;
  time.playNow = playEnd;
  RunPhases(Phase::FirstFrameHooks, Phase::Destruction);
  FreeRemains();
}

void Engine::RunDueSteps(double playEnd, double heldSeconds) {
  const auto stepsOwed = [&] {
    return (playEnd - stepOrigin_) / kExactStep - static_cast<double>(time.step);
  };
  time.inStep = true;
  time.delta = kStepSeconds;
  // With 0.05 play seconds since the origin and no step counted yet, 2.5 are owed: steps run at
  // 0.02 and 0.04, and 0.5 is left as stepFraction.
  while (stepsOwed() >= 1 - kStepTolerance) {
    time.playNow = stepOrigin_ + static_cast<double>(++time.step) * kExactStep;
    time.now = heldSeconds == 0 ? time.playNow : time.playNow + heldSeconds;
    RunPhases(Phase::StepHooks, Phase::StepRoutines);
  }
  time.inStep = false;
  // The tolerance can let a step run a hair early, which leaves slightly less than zero owed.
  time.stepFraction = std::max(0.0f, static_cast<float>(stepsOwed()));
}

void Engine::StartAfresh(std::uint64_t salt) {
  // The step count goes on, so the origin moves instead: at play time 10.01 after 500 steps it
  // becomes 0.01, and the next step falls at 10.03.
  stepOrigin_ = time.playNow - static_cast<double>(time.step) * kExactStep;
  time.stepFraction = 0;
  random = StreamFor(salt);
  shakeRandom = StreamFor(salt ^ kShakeSalt);
}

Random Engine::StreamFor(std::uint64_t salt) const {
  return Random(setup_.seed + salt * 0x9e3779b97f4a7c15);
}

void Engine::RunPhases(Phase first, Phase last) {
  for (auto phase = static_cast<std::size_t>(first); phase <= static_cast<std::size_t>(last);
       ++phase) {
    // By index: work may schedule more work.
    for (std::size_t i = 0; i < work_[phase].size(); ++i) Guarded(work_[phase][i]);
  }
}

void Engine::Schedule(Phase phase, Action work) {
  work_[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void Engine::FreeLater(std::shared_ptr<void> remains) { remains_.push_back(std::move(remains)); }

// Destructors may call FreeLater, so the list is swapped out before its contents go, again and
// again until nothing new has arrived.
void Engine::FreeRemains() {
  while (!remains_.empty()) std::exchange(remains_, {}).clear();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Guarded([&] { onPause(paused); });
}

void Engine::Abort(std::string reason) {
  LogError(reason);
  if (!abortReason_) abortReason_ = std::move(reason);
  RequestQuit();
}

void Engine::Quit() {
  RequestQuit();
  if (!std::exchange(quit_, true)) Guarded([&] { onQuit(); });
}

std::string DataPath(std::string_view name) {
  return Engine::Current().Setup().dataFolder + "/" + std::string(name);
}

}  // namespace engine
