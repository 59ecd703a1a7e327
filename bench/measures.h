#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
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
// What the allocator has handed out and not had back, in MiB; unlike "VmRSS", without the freed
// memory that it keeps for later.
double HeapInUseMiB();

// Prints the budget beside the benchmark's figures.
void Budget(benchmark::State& state, const std::string& budget);

// Real time since this was made.
class Stopwatch {
 public:
  double Ms() const;

 private:
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

// A program run with these variables added to the environment, in that folder; killed when this
// goes.
class Process {
 public:
  Process(const std::string& program, const std::vector<std::string>& arguments,
          const std::vector<std::string>& variables, const std::string& folder);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool Running() const;

 private:
  int id_ = 0;
};

// The levels that have a route, in order.
std::vector<int> RoutedLevels();
// Plays the route of the level that is running, up to its door.
void PlayRoute(playtest::Playtest& game, int levelId);

// Takes the processor time of each frame of the current engine from now on.
class FrameTimer : public engine::Tracked {
 public:
  FrameTimer();

  double MeanMs() const;
  double P99Ms() const;
  void Report(benchmark::State& state) const;

 private:
  double began_ = 0;
  std::vector<double> frames_;
};

}  // namespace bench
