#include "app/start.h"

#include <filesystem>
#include <string>

#include "data/links.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "framework/engine_names.h"
#include "framework/save/file_utils.h"
#include "framework/window/win_tool.h"
#include "outside/local/alarm_file.h"
#include "outside/local/local_backend.h"
#include "services/wiring.h"
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

void ConnectTutorials() {
  DataLinks& links = DataLinks::Get();
  links.initTutorials = [] { TutorialManager::inst().Init(); };
  links.finishTutorial = [](int id) { TutorialManager::inst().FinishTutorial(id); };
}

// The files of the outside services that are not a plain file: what the game writes is set aside,
// as a FIFO would hold up a write for ever; what it only reads it ignores. The save files and the
// preferences see to themselves.
void SetAsideOddFiles() {
  namespace fs = std::filesystem;
  const auto odd = [](const char* name) {
    std::error_code missing;
    const fs::file_status status = fs::status(DataPath(name), missing);
    return fs::exists(fs::symlink_status(DataPath(name), missing)) && !fs::is_regular_file(status);
  };
  for (const char* written : {outside::LocalBackend::kEventFile, outside::AlarmFile::kFile}) {
    if (odd(written)) FileUtils::SetAside(written, "it is not a plain file");
  }
  if (odd(outside::LocalBackend::kValuesFile)) {
    LogWarning(std::string(outside::LocalBackend::kValuesFile) +
               " is not a plain file, and is ignored");
  }
}

// Until the home screen or the map is up, an exception means that the game cannot start: the run
// ends with it, in one line, rather than leave a window that never fills.
class StartWatch final : public Tracked {
 public:
  StartWatch() {
    Singleton<LogStream>().onLine.Add({this, &StartWatch::OnLine});
    Engine::Current().Schedule(Phase::FrameHooks, {this, &StartWatch::CheckStarted});
  }

 private:
  void CheckStarted() {
    started_ =
        started_ || WinTool::IsShowing(WindowId::HOME) || WinTool::IsShowing(WindowId::LOBBY);
  }

  void OnLine(LogLevel level, std::string_view text) const {
    if (level == LogLevel::Exception && !started_) {
      Engine::Current().Abort("the game cannot start: " + std::string(text));
    }
  }

  bool started_ = false;
};

}  // namespace

void StartGame() {
  Singleton<StartWatch>();
  SetAsideOddFiles();
  ConnectDataToFramework();
  ConnectServices();
  ConnectTutorials();
  if (Engine::Current().Setup().debugBuild)
    Instantiate(*RequireAsset<ObjectTemplate>("DebugTools"));
  Singleton<Scene>().Load("Start");
}

}  // namespace quib
