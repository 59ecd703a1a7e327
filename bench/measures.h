#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace playtest {
class Playtest;
}

namespace bench {

// Processor time of all threads, in milliseconds.
double ProcessorMs();
// A figure of /proc/self/status in MiB: "VmRSS" is the memory in use, "VmHWM" its peak.
double MemoryMiB(const std::string& figure);

// The levels that have a route, in order.
std::vector<int> RoutedLevels();
// Plays the route of the level that is running, up to its door.
void PlayRoute(playtest::Playtest& game, int levelId);

// Takes the processor time of each frame of the current engine from now on.
class FrameTimer : public engine::Tracked {
 public:
  FrameTimer();

  double MeanMs() const;
  void Report(benchmark::State& state) const;

 private:
  double began_ = 0;
  std::vector<double> frames_;
};

}  // namespace bench
