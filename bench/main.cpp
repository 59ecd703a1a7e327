// The game's speed and size, on the real levels played by their routes. Run through scripts/bench,
// which gives each benchmark a process of its own, since memory is measured by process.
#include <fmt/core.h>

#include <cstdlib>

#include "bench/measures.h"
#include "data/running/game_model.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/map_object.h"
#include "framework/res/res.h"
#include "framework/save/quality.h"
#include "level/controller/game_controller.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"

namespace bench {
namespace {

using namespace quib;
using playtest::Playtest;

// A new process, with its libraries to load, as far as one drawn frame.
void FirstFrame(benchmark::State& state) {
  const std::string command = fmt::format(
      R"(printf 'wait 0.03\nshot /dev/null\ncrash\n' | '{}/quib-playtest' -)", ProgramFolder());
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not start");
  }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// In real time, at a new player's frame rate.
void PlayButton(benchmark::State& state) {
  for (auto _ : state) {
    Playtest game({.display = DisplayKind::Window});
    Quality::Set(GameDefine::FrameRate::Low);
    playtest::AwaitWidget(game, WindowId::HOME, "btnPlay");
  }
}
BENCHMARK(PlayButton)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
  for (auto _ : state) {
    Playtest game;
    playtest::EnterLevel(game, kLevel);
    Lengthen(static_cast<int>(state.range()));
    const FrameTimer timer;
    PlayRoute(game, kLevel);
    timer.Report(state);
    state.SetLabel(fmt::format("level {}", kLevel));
  }
}
BENCHMARK(GameWork)->Arg(1)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1);

// A frame with drawing, and the peak of memory from the start of the game to the level's end.
void WholeFrame(benchmark::State& state, DisplayKind kind) {
  const int level = static_cast<int>(state.range());
  for (auto _ : state) {
    Playtest game;
    Display display(kind);
    Engine::Current().Schedule(Phase::Draw, {&game, [&display] { display.Present(); }});
    playtest::EnterLevel(game, level);
    const FrameTimer timer;
    PlayRoute(game, level);
    timer.Report(state);
    state.counters["peak_MiB"] = MemoryMiB("VmHWM");
  }
}
void OneLevelOfEachWorld(benchmark::internal::Benchmark* benchmark) {
  for (const int level : {119, 219, 319, 419, 519}) benchmark->Arg(level);
  benchmark->Unit(benchmark::kSecond)->Iterations(1);
}
BENCHMARK_CAPTURE(WholeFrame, Software, DisplayKind::Software)->Apply(OneLevelOfEachWorld);
BENCHMARK_CAPTURE(WholeFrame, OpenGL, DisplayKind::Offscreen)->Apply(OneLevelOfEachWorld);

// From the 10th level entered to the 100th, by way of the lobby and through all the worlds.
void MemoryGrowth(benchmark::State& state) {
  for (auto _ : state) {
    Playtest game;
    Display display(DisplayKind::Software);
    const std::vector<int> levels = RoutedLevels();
    double atTenth = 0;
    for (std::size_t entered = 1; entered <= 100; ++entered) {
      playtest::EnterLevel(game, levels[entered * 23 % levels.size()]);
      game.Wait(1);
      display.Present();
      GameController::GetSingleton().ToLobby(false);
      playtest::AwaitWindow(game, WindowId::LOBBY);
      display.Present();
      if (entered == 10) atTenth = MemoryMiB("VmRSS");
    }
    state.counters["growth_MiB"] = MemoryMiB("VmRSS") - atTenth;
  }
}
BENCHMARK(MemoryGrowth)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
