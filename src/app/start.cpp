#include "app/start.h"

#include "data/links.h"
#include "engine/core/engine.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "framework/engine_names.h"
#include "services/wiring.h"

namespace quib {

void StartGame() {
  ConnectDataToFramework();
  ConnectServices();
  if (Engine::Current().Setup().debugBuild)
    Instantiate(*RequireAsset<ObjectTemplate>("DebugTools"));
  Singleton<Scene>().Load("Start");
}

}  // namespace quib
