// The maker's general way to a remote configuration, keyed by the application's identifier. The
// game itself goes through ThirdSDK.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "outside/backend.h"

namespace varnok::Remote {

class IRemoteBase {
 public:
  virtual ~IRemoteBase() = default;

  // `onComplete` runs on the main thread, whatever the outcome.
  virtual void Init(std::function<void()> onComplete) = 0;
  virtual std::string GetValue(const std::string& key) const = 0;
  virtual void SetDefaultValue(outside::RemoteDefaults defaults) = 0;
};

// Fetches from the service, past its cache.
class ModelFirebase final : public IRemoteBase {
 public:
  void Init(std::function<void()> onComplete) override;
  std::string GetValue(const std::string& key) const override;
  void SetDefaultValue(outside::RemoteDefaults defaults) override;
};

// Has no values.
class ModelOss final : public IRemoteBase {
 public:
  void Init(std::function<void()> onComplete) override { onComplete(); }
  std::string GetValue(const std::string& /*key*/) const override { return ""; }
  void SetDefaultValue(outside::RemoteDefaults /*defaults*/) override {}
};

namespace RemoterFactory {
std::unique_ptr<IRemoteBase> CreateRemoter();
}

class RemoteConfigMgr {
 public:
  static RemoteConfigMgr& Instance();

  IRemoteBase& Remoter() { return *remoter_; }
  // For "a.b.c" and the suffix "_x", the value of "a_b_c_cfg_x".
  std::string GetConfigJson(const std::string& suffix = "") const;

 private:
  std::unique_ptr<IRemoteBase> remoter_ = RemoterFactory::CreateRemoter();
};

}  // namespace varnok::Remote
