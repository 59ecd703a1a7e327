#include "bench/measures.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <numeric>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "tools/playtest/playtest.h"

namespace bench {
namespace {

using namespace engine;

std::string RouteFolder() { return ProgramFolder() + "/../../tests/routes/"; }

}  // namespace

double ProcessorMs() {
  std::timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double MemoryMiB(const std::string& figure) {
  const std::string status = ReadFile("/proc/self/status").value();
  return std::stod(status.substr(status.find(figure + ":") + figure.size() + 1)) / 1024;
}

std::vector<int> RoutedLevels() {
  std::vector<int> ids;
  for (const auto& file : std::filesystem::directory_iterator(RouteFolder())) {
    if (file.path().extension() == ".play") ids.push_back(std::stoi(file.path().stem()));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

void PlayRoute(playtest::Playtest& game, int levelId) {
  const std::string script = ReadFile(RouteFolder() + std::to_string(levelId) + ".play").value();
  const std::size_t first = script.find('\n');
  game.Run(script.substr(first, script.rfind("until") - first));
}

FrameTimer::FrameTimer() {
  Engine::Current().Schedule(Phase::Input, {this, [this] { began_ = ProcessorMs(); }});
  Engine::Current().Schedule(Phase::Destruction,
                             {this, [this] { frames_.push_back(ProcessorMs() - began_); }});
}

double FrameTimer::MeanMs() const {
  return std::accumulate(frames_.begin(), frames_.end(), 0.0) / static_cast<double>(frames_.size());
}

void FrameTimer::Report(benchmark::State& state) const {
  std::vector<double> sorted = frames_;
  std::sort(sorted.begin(), sorted.end());
  state.counters["mean_ms"] = MeanMs();
  state.counters["p99_ms"] = sorted[sorted.size() * 99 / 100];
}

}  // namespace bench
