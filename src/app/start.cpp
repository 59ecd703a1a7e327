#include "app/start.h"

#include "data/links.h"
#include "engine/core/engine.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "framework/engine_names.h"
#include "services/wiring.h"
#include "ui/level/tutorial/tutorial_manager.h"

namespace quib {
namespace {

void ConnectTutorials() {
  DataLinks& links = DataLinks::Get();
  links.initTutorials = [] { TutorialManager::inst().Init(); };
  links.finishTutorial = [](int id) { TutorialManager::inst().FinishTutorial(id); };
}

}  // namespace

void StartGame() {
  ConnectDataToFramework();
  ConnectServices();
  ConnectTutorials();
  if (Engine::Current().Setup().debugBuild)
    Instantiate(*RequireAsset<ObjectTemplate>("DebugTools"));
  Singleton<Scene>().Load("Start");
}

}  // namespace quib
