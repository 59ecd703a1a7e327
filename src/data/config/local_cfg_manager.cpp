#include "data/config/local_cfg_manager.h"

#include "engine/resources/resources.h"

namespace quib {

void LocalCfgManager::Initialize() {
  adCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/AdCfg_Android")->text;
  configCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/gameDefine")->text;
  adDefineCfg_ = engine::RequireAsset<engine::TextAsset>("cfg/AdDefine")->text;
}

}  // namespace quib
