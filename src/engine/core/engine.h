#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/delegate.h"
#include "engine/core/random.h"

namespace engine {

inline constexpr float kStepSeconds = 0.02f;
// A longer stall counts as this much.
inline constexpr float kLongestFrameSeconds = 1.0f / 3;

// The parts of a frame, in order. The four step phases run once for every physics step that is due.
enum class Phase : std::uint8_t {
  Input,
  Loading,
  StepHooks,
  Simulation,
  Contacts,
  StepRoutines,
  FirstFrameHooks,
  FrameHooks,
  Routines,
  Tweens,
  Timelines,
  Particles,
  Widgets,
  Visibility,
  Draw,
  EndOfFrameRoutines,
  Destruction,
};

struct FrameTime {
  // The length of the current frame; inside a physics step, of the step.
  float delta = 0;
  // Scaled seconds since the engine started; inside a physics step, that step's time.
  double now = 0;
  double unscaledNow = 0;
  float unscaledDelta = 0;
  // Scaled seconds during which the play clock ran; inside a physics step, that step's time. A
  // level's objects live by it: see Engine::HoldPlay.
  double playNow = 0;
  double sceneLoadedAt = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t step = 0;
  bool inStep = false;
  // How far the frame lies between the last physics step and the next, from 0 to 1.
  float stepFraction = 0;

  // By the play clock.
  float SinceSceneLoad() const { return static_cast<float>(playNow - sceneLoadedAt); }
};

// All that a run depends on besides its input.
struct EngineSetup {
  std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
  std::uint64_t seed = 1;
  std::string dataFolder;
  // Searched in order.
  std::vector<std::string> resourceFolders;
  bool debugBuild = false;
  // Whether to open the speakers: a run faster than real time has no use for them. Without, sound
  // goes only to a driver that SDL_AUDIODRIVER names, such as "disk", which records it.
  bool sound = true;
};

// Runs frames and owns every singleton. There is at most one at a time.
class Engine {
 public:
  explicit Engine(EngineSetup setup = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys the scene's objects, then the singletons, the newest first.
  ~Engine();

  static bool Exists() { return current_ != nullptr; }
  static Engine& Current() {
    if (!current_) throw MissingObject("Engine");
    return *current_;
  }

  void RunFrame(float seconds);
  // Has `work` called in that phase of every frame for as long as its owner exists.
  void Schedule(Phase phase, Action work);
  // Keeps something that was destroyed until the end of the frame, when no call can be inside it.
  void FreeLater(std::shared_ptr<void> remains);

  // What follows plays the same whatever came before: physics steps fall again on whole steps
  // from now, and the game's stream and the shakes' start from the seed and `salt`. A level begins
  // so.
  void StartAfresh(std::uint64_t salt);
  // A stream of its own for something that must go the same way each time, such as a level.
  Random StreamFor(std::uint64_t salt) const;
  // The application goes to the background, or comes back.
  void SetPaused(bool paused);
  // Stops or restarts the play clock. While it stands there are no physics steps, and the objects
  // on it (see Object::OnPlayClock) get no step or frame hooks, and their routines, delayed calls,
  // tweens and timelines wait; the rest of the application keeps the scaled time.
  void HoldPlay(bool held) { playHeld_ = held; }
  bool PlayHeld() const { return playHeld_; }
  // Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested_ = true; }
  // The same for a run that cannot go on: it ends with this one line and a failure status.
  void Abort(std::string reason);
  // Announces the end of the application, once.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  bool ShuttingDown() const { return shuttingDown_; }
  const std::optional<std::string>& AbortReason() const { return abortReason_; }

  const EngineSetup& Setup() const { return setup_; }

  // The one T of this engine, made on first use.
  template <class T>
  T& Get() {
    static const std::size_t kSlot = NewSlot();
    if (kSlot >= slots_.size() || !slots_[kSlot]) {
      Keep(kSlot, new T(), [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(slots_[kSlot]);
  }

  FrameTime time;
  int targetFrameRate = 60;
  // Whatever changes the game draws from `random`; what is only seen draws from `cosmeticRandom`.
  // Shakes are drawn for the eye but move what they shake, a camera or an icicle, and so what the
  // game sees: they draw from `shakeRandom`, which a level restarts as it does `random`, but apart
  // from it, so that a shake more or less leaves the game's draws alone.
  Random random;
  Random cosmeticRandom;
  Random shakeRandom;
  Event<bool> onPause;
  Event<> onQuit;
  // Raised while all singletons still exist.
  Event<> onShutDown;

 private:
  struct Kept {
    std::size_t slot;
    void (*release)(void*);
  };

  static std::size_t NewSlot();
  void Keep(std::size_t slot, void* singleton, void (*release)(void*));
  void RunPhases(Phase first, Phase last);
  // `heldSeconds`: how far the play clock lags the scaled time.
  void RunDueSteps(double playEnd, double heldSeconds);
  void FreeRemains();

  static inline Engine* current_ = nullptr;

  EngineSetup setup_;
  std::vector<void*> slots_;
  std::vector<Kept> kept_;
  std::array<std::vector<Action>, static_cast<std::size_t>(Phase::Destruction) + 1> work_;
  std::vector<std::shared_ptr<void>> remains_;
  std::optional<std::string> abortReason_;
  // The play time of physics step 0, as far as the steps go since the last fresh start.
  double stepOrigin_ = 0;
  bool paused_ = false;
  bool playHeld_ = false;
  bool quitRequested_ = false;
  bool quit_ = false;
  bool shuttingDown_ = false;
};

template <class T>
T& Singleton() {
  return Engine::Current().Get<T>();
}

inline const FrameTime& Time() { return Engine::Current().time; }
inline const Clock& WallClock() { return *Engine::Current().Setup().clock; }
inline Random& GameRandom() { return Engine::Current().random; }
inline Random& CosmeticRandom() { return Engine::Current().cosmeticRandom; }
inline Random& ShakeRandom() { return Engine::Current().shakeRandom; }
// The path of a file in the player's data folder.
std::string DataPath(std::string_view name);

}  // namespace engine
