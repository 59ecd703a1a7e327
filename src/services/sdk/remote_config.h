#pragma once

#include <optional>
#include <string>

#include "outside/backend.h"

namespace quib {

class ThirdEvent;

// Fetches the remote values. A fetch that ends, well or not, sends TET_REMOTE_CONFIG_SUCCESS.
class RemoteConfig {
 public:
  static RemoteConfig& inst();
  RemoteConfig();

  // The service has started.
  void Init();

  void AddRemoteConfig(const std::string& key, const std::string& value);
  void SetRemoteConfig(outside::RemoteDefaults defaults) { dictDef_ = std::move(defaults); }
  void FetchRemoteConfig();
  bool HasRemoteConfig(const std::string& key) const;
  std::optional<outside::RemoteValue> GetRemoteConfigValue(const std::string& key) const;

 private:
  // On a service thread, where only these two references may be used.
  void FetchCfgComplete() const;
  outside::Backend& backend_;
  ThirdEvent& events_;

  outside::RemoteDefaults dictDef_;
  bool hasFirebaseInit_ = false;
  bool hasFetch_ = false;
};

}  // namespace quib
