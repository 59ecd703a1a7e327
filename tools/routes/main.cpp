/*
 * Checks the stored routes of the chosen levels and searches for another where one fails. main
 * forks a worker for each level, at most `jobs` at a time, and gathers their exit codes; a worker
 * prints one line of result and returns 0 or 1. A route file is replaced only after the new script
 * has won on a fresh game.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/core/files.h"
#include "tools/routes/search.h"

namespace {

struct Options {
  std::vector<int> levels;
  std::string folder = "tests/routes";
  int tries = 12000;
  std::uint64_t seed = 1;
  // hardware_concurrency may give 0, and with no jobs main would wait for a worker that does not
  // exist.
  unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
  bool afresh = false;
};

// Gives what there is to say, or throws it.
std::string Route(int level, const Options& options) {
  const std::string path = fmt::format("{}/{}.play", options.folder, level);
  const auto known = engine::ReadFile(path);
  if (known && !options.afresh && !routes::FaultOf(*known)) return "still wins";

  const auto [route, remarks] = routes::Search(level, options.tries, options.seed);
  if (!route) throw std::runtime_error(remarks);
  const std::string script = routes::ScriptOf(level, *route);
  // Throwing here leaves the old file as it was.
  if (const auto fault = routes::FaultOf(script)) throw std::runtime_error("replayed, " + *fault);
  engine::ReplaceFile(path, script);
  return remarks;
}

int RouteAndReport(int level, const Options& options) {
  try {
    fmt::print("{}: {}\n", level, Route(level, options));
    return 0;
  } catch (const std::exception& error) {
    fmt::print("{}: NO ROUTE: {}\n", level, error.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{
      "Replays each level's route, and finds a new one where it no longer wins. Places are tiles "
      "from the map's bottom left."};
  app.add_option("levels", options.levels, "Level ids; all of them by default");
  app.add_option("--folder", options.folder, "Where the routes are kept")
      ->check(CLI::ExistingDirectory);
  app.add_option("--tries", options.tries, "Short stretches of play to try before giving up");
  app.add_option("--seed", options.seed, "Another seed searches differently");
  app.add_option("--jobs", options.jobs, "Levels at once")->check(CLI::PositiveNumber);
  app.add_flag("--afresh", options.afresh, "Search even where the route still wins");
  CLI11_PARSE(app, argc, argv);
  if (options.levels.empty()) options.levels = routes::LevelsInTheGame();

  // One process a level, as a process holds one game.
  unsigned running = 0;
  bool failed = false;
  const auto awaitOne = [&] {
    int status = 0;
    wait(&status);
    // The status is also nonzero when a signal ended the worker, so a crash counts as a failure.
    failed |= status != 0;
    --running;
  };
  for (const int level : options.levels) {
    if (running == options.jobs) awaitOne();
    const pid_t worker = fork();
    // The worker leaves main here, so it starts no workers of its own and its result becomes its
    // exit code.
    if (worker == 0) return RouteAndReport(level, options);
    // A level that gets no process counts as failed, but the others still run.
    worker > 0 ? void(++running) : void(failed = true);
  }
  while (running > 0) awaitOne();
  return failed ? 1 : 0;
}
