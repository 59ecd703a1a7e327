/*
 * Runs the engine against a real window and the real clock. Construction fills in the Device
 * singleton, subscribes to its link event and schedules presenting in the Draw phase. Run then
 * waits for a frame, pumps window events and runs the engine until a quit is requested. Openers
 * started for links are child processes, whose ids are kept until a later look around finds them
 * ended.
 */
#include "engine/host/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/frame_pacer.h"

namespace engine {
namespace {

constexpr int kPollsPerSecondMinimised = 10;
constexpr double kSecondsBetweenLooks = 5;

}  // namespace

Desktop::Desktop() {
  Device& device = Singleton<Device>();
  ProbeDevice(device);
  display_.ProbeGraphics(device);
  device.onOpenLink.Add({this, &Desktop::HandToLinkOpener});
  LogInfo("Drawing with " + device.graphicsInterface + " on " + device.operatingSystem);
  Engine::Current().Schedule(Phase::Draw, {this, [this] { display_.Present(); }});
}

void Desktop::Run() {
  Engine& engine = Engine::Current();
  FramePacer pacer;
  while (!engine.QuitRequested()) {
    const float seconds =
        pacer.AwaitFrame(display_.Minimised() ? kPollsPerSecondMinimised : engine.targetFrameRate);
    display_.PumpEvents();
    // Events are still pumped while minimised, so a restore or a quit is noticed, but the seconds
    // of that wait are dropped and the game does not advance.
    if (display_.Minimised()) continue;
    engine.RunFrame(seconds);
    if (engine.time.unscaledNow >= lookedAroundAt_ + kSecondsBetweenLooks) LookAround();
  }
  engine.Quit();
}

// The link is one argument of the opener, and no shell sees it.
void Desktop::HandToLinkOpener(const std::string& link) {
  std::string program = "xdg-open";
  std::string argument = link;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t silence;
  posix_spawn_file_actions_init(&silence);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&silence, stream, "/dev/null", O_RDWR, 0);
  }
  pid_t opener = 0;
  const int error =
      posix_spawnp(&opener, program.c_str(), &silence, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&silence);
  // posix_spawnp returns its error number directly, so errno is not consulted.
  if (error != 0) {
    LogError("Cannot run " + program + ": " + std::strerror(error));
    return;
  }
  linkOpeners_.push_back(opener);
}

void Desktop::LookAround() {
  lookedAroundAt_ = Time().unscaledNow;
  Singleton<Device>().network = ProbeNetwork();
  // With WNOHANG, waitpid gives 0 while the opener still runs, and its id stays. Once it has ended
  // the call reaps it, and the id goes; an error drops it too.
  std::erase_if(linkOpeners_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
