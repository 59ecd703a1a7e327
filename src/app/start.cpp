#include "app/start.h"

#include "engine/core/engine.h"
#include "engine/scene/scene.h"

namespace quib {

void StartGame() { engine::Singleton<engine::Scene>().Load("Start"); }

}  // namespace quib
