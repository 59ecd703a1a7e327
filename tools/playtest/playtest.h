#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/folders.h"

namespace engine {
class FramePacer;
}

namespace playtest {

struct Options {
  // A fresh temporary folder when empty.
  std::string dataFolder;
  std::uint64_t seed = 1;
  // Seconds since 1970, UTC.
  double now = engine::VirtualClock::kDefaultStart;
  // The system language, as a code such as "fr".
  std::string language = "en";
  engine::PixelSize size;
  // A window is kept up to date in real time; the other kinds draw only for a snapshot.
  engine::DisplayKind display = engine::DisplayKind::Software;
  // Given each line that the script prints.
  std::function<void(const std::string&)> print;
  // Runs on the new engine, before the game starts.
  std::function<void()> beforeStart;
};

// A line that could not be carried out, or an exception that the game logged.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole game, from its first scene, on a virtual clock and a fixed device. Everything here that
// runs frames throws Failure as soon as the game has logged an exception.
class Playtest : public engine::Tracked {
 public:
  explicit Playtest(Options options = {});
  ~Playtest() override;

  // One or more lines; commands.cpp lists them. A failure's text begins with the line's number.
  void Run(std::string_view script);
  // Quits the game as a player would. Without this the game just stops.
  void Quit();

  void RunFrame();
  void Wait(double seconds);
  // Runs frames until the condition holds; fails, naming what was awaited, after `seconds`.
  void WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view awaited);
  // The application's pause, that much of the clock, and its resume.
  void Suspend(double seconds);
  engine::Snapshot TakeSnapshot();
  // Ends the process at once, as a success: nothing is saved.
  [[noreturn]] void Crash();

  void Print(const std::string& line) const;
  const std::string& DataFolder() const { return options_.dataFolder; }
  engine::VirtualClock& Clock() { return *clock_; }

 private:
  void RunLine(std::string_view line);
  void Record(engine::LogLevel level, std::string_view text);
  void CheckForFaults();
  double FrameSeconds() const { return 1.0 / engine_->targetFrameRate; }

  Options options_;
  std::optional<engine::TemporaryFolder> temporary_;
  std::optional<engine::DataFolderLock> lock_;
  std::shared_ptr<engine::VirtualClock> clock_;
  std::vector<std::string> exceptions_;
  int lineNumber_ = 0;
  std::optional<engine::Engine> engine_;
  std::optional<engine::Display> display_;
  std::unique_ptr<engine::FramePacer> pacer_;
};

}  // namespace playtest
