// The game's speed and size, on the real levels played by their routes. Run through scripts/bench,
// which gives each benchmark a process of its own, since memory is measured by process.
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include "bench/measures.h"
#include "data/running/game_model.h"
#include "engine/audio/voice.h"
#include "engine/host/device.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/map_object.h"
#include "framework/res/res.h"
#include "framework/save/prefs_manager.h"
#include "framework/save/quality.h"
#include "level/controller/game_controller.h"
#include "skins/Preload/UILogo.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"
#include "ui/lobby/home_window.h"

namespace bench {
namespace {

using namespace quib;
using playtest::Playtest;

constexpr double kStartPatienceMs = 10000;

// A device on which the home window picks the low frame rate.
void SmallDevice() {
  Singleton<Device>().memoryMegabytes = 2048;
  Singleton<Device>().processorMegahertz = 1200;
}

// The game itself, in this data folder, drawn by SDL's software renderer. Returns the
// milliseconds until `arrived` holds, or fails the benchmark after ten seconds.
double TimeToStart(benchmark::State& state, const TemporaryFolder& folder,
                   const std::vector<std::string>& environment,
                   const std::function<bool(const TemporaryFolder&)>& arrived) {
  std::vector<std::string> variables = environment;
  variables.emplace_back("SDL_RENDER_DRIVER=software");
  // Sound to speakers that only mix, as a player's would.
  variables.emplace_back("SDL_AUDIODRIVER=disk");
  variables.emplace_back("SDL_DISKAUDIOFILE=/dev/null");
  const Stopwatch watch;
  const Process game(ProgramFolder() + "/quib", {"--data-dir", folder.Path(), "--size", "1280x720"},
                     variables, folder.Path());
  while (!arrived(folder)) {
    if (watch.Ms() > kStartPatienceMs || !game.Running()) {
      state.SkipWithError("the game did not get there");
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return watch.Ms();
}

// The offscreen driver shows no frame, so the one that writes each out stands in for the screen.
void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder folder;
    const double ms =
        TimeToStart(state, folder, {"SDL_VIDEODRIVER=dummy", "SDL_VIDEO_DUMMY_SAVE_FRAMES=1"},
                    [](const TemporaryFolder& folder) {
                      return std::filesystem::exists(folder.Path() + "/SDL_window1-00000001.bmp");
                    });
    state.SetIterationTime(ms / 1e3);
  }
  Budget(state, "300 ms");
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

struct Road {
  // From the start to the Play button, and the logo's entrance on the way.
  double seconds = 0;
  double logoSeconds = 0;
};

// The road to the Play button on a clock that waits for nothing but the game's own waits and
// frames, so that no machine can take it faster: without the logo's entrance, it is what the
// start-up rules leave.
Road RoadOfTheRules(const std::string& folder, const std::function<void()>& device) {
  Playtest game({.dataFolder = folder, .beforeStart = device});
  const double began = game.Clock().Now();
  double logoBegan = 0;
  Road road;
  const auto ready = [&] {
    const double now = game.Clock().Now() - began;
    if (const auto logo = playtest::FindWidget(WindowId::PRELOAD, "logo")) {
      const bool entering = logo.As<UI::Preload::UILogo>()->show->Playing();
      if (entering && logoBegan == 0) logoBegan = now;
      if (!entering && logoBegan > 0 && road.logoSeconds == 0) road.logoSeconds = now - logoBegan;
    }
    const auto play = playtest::FindWidget(WindowId::HOME, "btnPlay");
    return play && play->visible;
  };
  game.WaitUntil(ready, kStartPatienceMs / 1e3, "the Play button");
  road.seconds = game.Clock().Now() - began;
  game.Quit();
  return road;
}

// The home window writes a line to the player's log once its Play button takes taps. On a small
// device the game keeps the low frame rate that its first run picked, so that run is made first,
// and its log set aside.
void PlayButton(benchmark::State& state, bool small) {
  const std::function<void()> device = small ? SmallDevice : [] {};
  const Road rules = RoadOfTheRules("", device);
  for (auto _ : state) {
    const TemporaryFolder folder;
    if (small) {
      RoadOfTheRules(folder.Path(), device);
      std::filesystem::remove(folder.Path() + "/player.log");
    }
    const double ms = TimeToStart(
        state, folder, {"SDL_VIDEODRIVER=offscreen"}, [](const TemporaryFolder& folder) {
          const auto log = ReadFile(folder.Path() + "/player.log");
          return log && log->find(HomeWindow::kReadyToPlay) != std::string::npos;
        });
    state.SetIterationTime(ms / 1e3);
  }
  state.counters["floor_s"] = rules.seconds - rules.logoSeconds;
  state.counters["logo_s"] = rules.logoSeconds;
  Budget(state, "0.3 s above the floor");
}
BENCHMARK_CAPTURE(PlayButton, High, false)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(PlayButton, Low, true)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

// Lays further copies of all that stands in the level after its end.
void Lengthen(int times) {
  const TileMap& map = *GameController::GetSingleton().GetTiledMap();
  const GameConfigLevel& level = *GameModel::inst().levelCfg();
  for (int copy = 1; copy < times; ++copy) {
    Object& stretch = Object::Create("stretch", &map.GetObject());
    stretch.SetLocalPosition(kRight * map.WorldSize().x * static_cast<float>(copy));
    for (const std::string& part :
         {level.mapColliderPrefabName, level.bodyPrefabName, level.groundPrefabName, level.HideCave,
          level.trapPrefabName, level.monsterPrefabName, level.itemPrefabName}) {
      Instantiate(*RequireAsset<ObjectTemplate>(Res::GetSingleton().worldPath + part), &stretch);
    }
  }
}

int HeaviestLevel() {
  std::pair<double, int> heaviest;
  for (const int id : RoutedLevels()) {
    Playtest game;
    playtest::EnterLevel(game, id);
    const FrameTimer timer;
    PlayRoute(game, id);
    heaviest = std::max(heaviest, {timer.MeanMs(), id});
  }
  return heaviest.second;
}

// A frame without drawing, in the heaviest level at that many times its length.
void GameWork(benchmark::State& state) {
  static const int kLevel = HeaviestLevel();
  static std::pair<double, double> single;  // of the level as it is: mean, 99th percentile
  for (auto _ : state) {
    Playtest game;
    playtest::EnterLevel(game, kLevel);
    Lengthen(static_cast<int>(state.range()));
    const FrameTimer timer;
    PlayRoute(game, kLevel);
    timer.Report(state);
    if (state.range() == 1) single = {timer.MeanMs(), timer.P99Ms()};
  }
  std::string budget = "0.25 ms mean, 1 ms p99";
  if (state.range() != 1) {
    budget = single.first > 0
                 ? fmt::format("{:.3f} ms mean, {:.3f} ms p99", 2 * single.first, 2 * single.second)
                 : "twice GameWork/1, which did not run";
  }
  state.SetLabel(fmt::format("level {}, budget {}", kLevel, budget));
}
BENCHMARK(GameWork)->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1);

// A frame with drawing, and the peak of memory from the start of the game to the level's end, with
// the music and the effects mixed in real time on the mixer's thread, whose cost is given as a
// share of a frame at 60 a second.
void WholeFrame(benchmark::State& state, DisplayKind kind) {
  const int level = static_cast<int>(state.range());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  for (auto _ : state) {
    Playtest game;
    Display display(kind);
    Engine::Current().Schedule(Phase::Draw, {&game, [&display] { display.Present(); }});
    playtest::EnterLevel(game, level);
    const FrameTimer timer;
    PlayRoute(game, level);
    timer.Report(state);
    state.counters["peak_MiB"] = MemoryMiB("VmHWM");
    const MixCost mixing = Voice::Cost();
    if (mixing.soundSeconds > 0) {
      state.counters["mix_ms_a_frame"] = 1e3 * mixing.processorSeconds / mixing.soundSeconds / 60;
    }
  }
  if (kind == DisplayKind::Software) {
    Budget(state, fmt::format("{} ms mean, 90 MiB peak", level == 119 ? "2" : "2.5"));
  } else {
    Budget(state, "20 ms mean, 200 MiB peak");
  }
}
// The last level of each world that has levels yet.
void OneLevelOfEachWorld(benchmark::internal::Benchmark* benchmark) {
  for (const int level : {119, 219, 519}) benchmark->Arg(level);
  benchmark->Unit(benchmark::kSecond)->Iterations(1);
}
BENCHMARK_CAPTURE(WholeFrame, Software, DisplayKind::Software)->Apply(OneLevelOfEachWorld);
BENCHMARK_CAPTURE(WholeFrame, OpenGL, DisplayKind::Offscreen)->Apply(OneLevelOfEachWorld);

// The longest frame, in real time, of a level's road from play through the door and the first
// reward to the result, where the game saves the level's progress and what it paid; against a frame
// of the level's rate.
void SaveFrame(benchmark::State& state) {
  constexpr int kLevel = 102;
  for (auto _ : state) {
    // Before the game, which raises beforeSave as it goes.
    double began = 0;
    double longest = 0;
    double longestSaving = 0;
    int saves = 0;
    bool saving = false;
    const Stopwatch watch;
    Playtest game;
    playtest::EnterLevel(game, kLevel);
    PrefsManager::inst().beforeSave.Add({&game, [&] { saving = true; }});
    Engine::Current().Schedule(Phase::Input, {&game, [&] { began = watch.Ms(); }});
    Engine::Current().Schedule(Phase::Destruction, {&game, [&] {
                                                      const double frame = watch.Ms() - began;
                                                      longest = std::max(longest, frame);
                                                      if (std::exchange(saving, false)) {
                                                        longestSaving =
                                                            std::max(longestSaving, frame);
                                                        ++saves;
                                                      }
                                                    }});
    PlayRoute(game, kLevel);
    game.Run("until FIRST_REWARD \n tap FIRST_REWARD btnClaim \n until COMPLETE \n wait 1");
    state.counters["longest_ms"] = longest;
    state.counters["longest_saving_ms"] = longestSaving;
    state.counters["saves"] = saves;
    state.SetLabel(fmt::format("level {}, budget {:.1f} ms", kLevel,
                               1000.0 / Engine::Current().targetFrameRate));
  }
}
BENCHMARK(SaveFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Levels of all six worlds, gone round in turn. The 10th level entered is the first entered a
// second time, so that the 10th and the 100th come after the same levels: the texture caches,
// which keep whatever fits their budget, then hold the same pages at both.
constexpr std::array kRound{1, 107, 214, 321, 408, 515, 4, 120, 203};

// From the 10th level entered to the 100th, by way of the lobby, taken in the lobby after each.
void MemoryGrowth(benchmark::State& state) {
  for (auto _ : state) {
    Playtest game;
    Display display(DisplayKind::Software);
    double atTenth = 0;
    double heapAtTenth = 0;
    for (std::size_t entered = 1; entered <= 100; ++entered) {
      playtest::EnterLevel(game, kRound.at((entered - 1) % kRound.size()));
      game.Wait(1);
      display.Present();
      GameController::GetSingleton().ToLobby(false);
      playtest::AwaitWindow(game, WindowId::LOBBY);
      // Closed as a player would: left up, an ad covers every later level and holds back the ads
      // asked for since.
      playtest::CloseAd(game);
      display.Present();
      if (entered == 10) {
        atTenth = MemoryMiB("VmRSS");
        heapAtTenth = HeapInUseMiB();
      }
    }
    state.counters["growth_MiB"] = MemoryMiB("VmRSS") - atTenth;
    state.counters["heap_10th_MiB"] = heapAtTenth;
    state.counters["heap_100th_MiB"] = HeapInUseMiB();
  }
  Budget(state, "under 2 MiB");
}
BENCHMARK(MemoryGrowth)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
