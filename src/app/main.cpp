/*
 * Reads the command line, then either prints the version or plays the game until the desktop loop
 * ends. Both run inside RunProgram, which turns exceptions into a line of error and an exit
 * status.
 */
#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "app/start.h"
#include "engine/core/engine.h"
#include "engine/host/desktop.h"
#include "engine/host/folders.h"
#include "engine/host/player_log.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"

namespace {

using namespace engine;

struct Options {
  std::string dataFolder;
  PixelSize size;
  bool fullScreen = false;
  bool debug = false;
  bool version = false;
};

// Takes no data folder and no lock, so it also works while a game is running. The engine is there
// for the settings to be read from.
void PrintVersion() {
  const Engine engine({.resourceFolders = {BuiltResourceFolder()}});
  const Settings& settings = Singleton<Settings>();
  std::printf("%s %s\n", settings.productName.c_str(), settings.version.c_str());
}

void Play(const Options& options) {
  const std::string resources = BuiltResourceFolder();
  const std::string data =
      options.dataFolder.empty() ? DefaultDataFolder("quib") : options.dataFolder;
  // Before anything in the folder is read or written.
  const DataFolderLock lock(data);
  PrepareDataFolder(data);

  // Declared after the lock, so it is destroyed first, and the folder stays locked until the
  // engine is gone.
  Engine engine({.clock = std::make_shared<SystemClock>(),
                 .seed = std::random_device{}(),
                 .dataFolder = data,
                 .resourceFolders = {resources},
                 .debugBuild = options.debug});
  // Named only to have it made, before the game starts and has something to log.
  Singleton<PlayerLog>();
  Singleton<Screen>().Resize(options.size.width, options.size.height);
  Singleton<Screen>().fullScreen = options.fullScreen;
  Desktop desktop;
  quib::StartGame();
  desktop.Run();
  // An abort, such as the one for a game that cannot start, ends the loop without an exception;
  // thrown here, it gives exit status 1.
  if (const auto& reason = engine.AbortReason()) throw std::runtime_error(*reason);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command{"Quib, a platform game.", "quib"};
  command.add_option("--data-dir", options.dataFolder, "Where saves and the log are kept")
      ->type_name("DIR");
  quib::AddSizeOption(command, options.size);
  command.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
  command.add_flag("--debug", options.debug, "Run as a debug build, with its console");
  command.add_flag("--version", options.version, "Print the version and exit");

  return quib::RunProgram(command, argc, argv,
                          [&] { options.version ? PrintVersion() : Play(options); });
}
