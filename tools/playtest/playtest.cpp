/*
 * Owns one complete game and advances it frame by frame on a virtual clock. Run feeds script lines
 * to RunCommand, and Wait and WaitUntil are loops around RunFrame. Record gathers the exceptions
 * that the game logs, and CheckForFaults throws the first of them after each step, so an error
 * surfaces close to its cause. Quit empties engine_, so no frame may be run after it.
 */
#include "tools/playtest/playtest.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "app/start.h"
#include "engine/core/text.h"
#include "engine/host/device.h"
#include "engine/host/folders.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/player_log.h"
#include "engine/host/screen.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// The clock reads options_.now, not the parameter, which has been moved from by then. This relies
// on options_ being declared before clock_.
Playtest::Playtest(Options options)
    : options_(std::move(options)), clock_(std::make_shared<VirtualClock>(options_.now)) {
  if (options_.dataFolder.empty()) options_.dataFolder = temporary_.emplace().Path();
  // Before anything in the folder is read or written.
  lock_.emplace(options_.dataFolder);
  PrepareDataFolder(options_.dataFolder);
  engine_.emplace(EngineSetup{.clock = clock_,
                              .seed = options_.seed,
                              .dataFolder = options_.dataFolder,
                              .resourceFolders = {BuiltResourceFolder()},
                              .sound = options_.display == DisplayKind::Window});
  Singleton<PlayerLog>();
  // Connected before StartGame, so that exceptions from the start-up are kept for the first check.
  Singleton<LogStream>().onLine.Add({this, &Playtest::Record});
  Singleton<Device>().language = LanguageName(options_.language);
  Singleton<Screen>().Resize(options_.size.width, options_.size.height);
  if (options_.display == DisplayKind::Window) {
    display_.emplace(DisplayKind::Window);
    pacer_ = std::make_unique<FramePacer>();
    engine_->Schedule(Phase::Draw, {this, [this] { display_->Present(); }});
  }
  if (options_.beforeStart) options_.beforeStart();
  quib::StartGame();
}

// Members go in reverse order of declaration: the engine before the lock, and the temporary folder
// after both. It is defined here because the header only declares FramePacer.
Playtest::~Playtest() = default;

void Playtest::Run(std::string_view script) {
  if (script.ends_with('\n')) script.remove_suffix(1);
  for (const std::string_view line : Split(script, '\n')) {
    ++lineNumber_;
    try {
      RunLine(line.substr(0, line.find('#')));
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}: {}", lineNumber_, Trim(line), error.what()));
    }
  }
}

void Playtest::RunLine(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return;
  if (!engine_ || engine_->QuitRequested()) throw Failure("the game has quit");
  RunCommand(*this, words);
  CheckForFaults();
}

void Playtest::Quit() {
  if (!engine_) return;
  engine_->Quit();
  CheckForFaults();
  display_.reset();
  engine_.reset();
  // Shutting down can log exceptions as well, hence a second check, which copes with an empty
  // engine_.
  CheckForFaults();
}

void Playtest::RunFrame() {
  if (pacer_) {
    pacer_->AwaitFrame(engine_->targetFrameRate);
    display_->PumpEvents();
  }
  if (!engine_->QuitRequested()) engine_->RunFrame(static_cast<float>(FrameSeconds()));
  CheckForFaults();
}

// To the nearest whole frame.
void Playtest::Wait(double seconds) {
  // At 60 frames a second, 0.03 s gives two frames: 0.03 and then 0.013 are at least half a frame,
  // 0.0083, and the rest is below zero. A wait of 0.005 s runs none.
  while (seconds >= FrameSeconds() / 2 && !engine_->QuitRequested()) {
    seconds -= FrameSeconds();
    RunFrame();
  }
}

void Playtest::WaitUntil(const std::function<bool()>& condition, double seconds,
                         std::string_view awaited) {
  // The condition is tested before the first frame and again after the last. The time left shrinks
  // even when a quit keeps frames from running, so the loop ends.
  for (double left = seconds; !condition(); left -= FrameSeconds()) {
    if (left <= 0) {
      throw Failure(fmt::format("waited {} s in vain for {}; the windows are {}", seconds, awaited,
                                GameState().At("windows").ToJson()));
    }
    RunFrame();
  }
}

void Playtest::Suspend(double seconds) {
  engine_->SetPaused(true);
  clock_->Advance(seconds);
  engine_->SetPaused(false);
  CheckForFaults();
}

Snapshot Playtest::TakeSnapshot() {
  if (!display_) display_.emplace(options_.display);
  Snapshot snapshot = display_->TakeSnapshot();
  CheckForFaults();
  return snapshot;
}

void Playtest::Crash() {
  // Removed by hand, because _Exit runs no destructors.
  temporary_.reset();
  std::fflush(nullptr);
  std::_Exit(0);
}

void Playtest::Print(const std::string& line) const {
  if (options_.print) options_.print(line);
}

void Playtest::Record(LogLevel level, std::string_view text) {
  if (level == LogLevel::Exception) exceptions_.emplace_back(text);
}

void Playtest::CheckForFaults() {
  if (!exceptions_.empty()) {
    // The exchange empties the list, so the next check does not report the same exceptions again.
    throw Failure("the game logged an exception: " + std::exchange(exceptions_, {}).front());
  }
  if (engine_ && engine_->AbortReason())
    throw Failure("the game gave up: " + *engine_->AbortReason());
}

}  // namespace playtest
