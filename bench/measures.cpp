/*
 * Measures the benchmark's own process and runs what is to be measured: a route played in this
 * process, or a program started as a child. FrameTimer hooks two phases of the current engine, so
 * that engine must exist before the timer is made, and its figures are read once frames have run.
 */
#include "bench/measures.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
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

// Time spent asleep does not count, and threads working side by side add up, so this can pass
// slower or faster than a Stopwatch.
double ProcessorMs() {
  std::timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double MemoryMiB(const std::string& figure) {
  const std::string status = ReadFile("/proc/self/status").value();
  // From a line such as "VmRSS:  2048 kB", stod skips the blanks after the colon and stops at the
  // unit; 2048 / 1024 gives 2 MiB.
  return std::stod(status.substr(status.find(figure + ":") + figure.size() + 1)) / 1024;
}

double HeapInUseMiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void Budget(benchmark::State& state, const std::string& budget) {
  state.SetLabel("budget " + budget);
}

double Stopwatch::Ms() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_)
      .count();
}

Process::Process(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& variables, const std::string& folder) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The given variables go before the inherited ones, as glibc's getenv returns the first entry of
  // a name.
  std::vector<std::string> environment(variables);
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.emplace_back(*variable);
  }
  // The pointers lead into the strings themselves, so the lists must stay unchanged until the
  // spawn. A null ends each.
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
  };
  const std::vector<char*> argv = pointers(words);
  const std::vector<char*> envp = pointers(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot run " + program + ": " + std::strerror(error));
}

Process::~Process() {
  // The wait reaps the killed child, so it is gone when this returns.
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

// The call gives 0 while the child runs; after its end it gives the id once, then -1, and both
// read as false.
bool Process::Running() const { return waitpid(id_, nullptr, WNOHANG) == 0; }

std::vector<int> RoutedLevels() {
  std::vector<int> ids;
  for (const auto& file : std::filesystem::directory_iterator(RouteFolder())) {
    if (file.path().extension() == ".play") ids.push_back(std::stoi(file.path().stem()));
  }
  // A folder is listed in no particular order.
  std::sort(ids.begin(), ids.end());
  return ids;
}

void PlayRoute(playtest::Playtest& game, int levelId) {
  const std::string script = ReadFile(RouteFolder() + std::to_string(levelId) + ".play").value();
  const std::size_t first = script.find('\n');
  // Drops the first line and everything from the last "until": of "a\nb\nuntil c", "\nb\n" is
  // played.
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

double FrameTimer::P99Ms() const {
  std::vector<double> sorted = frames_;
  std::sort(sorted.begin(), sorted.end());
  // Needs at least one frame. Of 200 frames this takes index 198, the second longest; below 100
  // frames, the longest.
  return sorted[sorted.size() * 99 / 100];
}

void FrameTimer::Report(benchmark::State& state) const {
  state.counters["mean_ms"] = MeanMs();
  state.counters["p99_ms"] = P99Ms();
}

}  // namespace bench
