#include "data/config/local_cfg_manager.h"

#include "engine/resources/resources.h"

namespace quib {

void LocalCfgManager::Initialize() {
  try {
    adCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/AdCfg_Android")->text;
    configCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/gameDefine")->text;
    adDefineCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/AdDefine")->text;
  } catch (const engine::MissingObject& missing) {
    // The start cannot go on without them, so it ends here, before anything is written.
    engine::Engine::Current().Abort(std::string("The game's settings are missing: ") +
                                    missing.what());
    throw;
  }
}

}  // namespace quib
