#pragma once

#include <string>

#include "engine/core/engine.h"

namespace quib {

// The three texts under "cfg/".
class LocalCfgManager {
 public:
  static LocalCfgManager& inst() { return engine::Singleton<LocalCfgManager>(); }

  // Ends the run, and throws MissingObject, when one of them is missing.
  void Initialize();

  const std::string& GetAdCfg() const { return adCfg_; }
  const std::string& GetConfigCfg() const { return configCfg_; }
  const std::string& GetAdDefineCfg() const { return adDefineCfg_; }

 private:
  std::string adCfg_;
  std::string configCfg_;
  std::string adDefineCfg_;
};

}  // namespace quib
