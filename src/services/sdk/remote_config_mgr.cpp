/*
 * Fetches from the backend directly and looks up a configuration text under a key made from the
 * application's identifier. The manager owns the one remoter, a ModelFirebase, and asks it for
 * each value anew.
 */
#include "services/sdk/remote_config_mgr.h"

#include "engine/core/engine.h"
#include "engine/host/settings.h"
#include "outside/providers.h"
#include "varnok/string_utils.h"

namespace varnok::Remote {

void ModelFirebase::Init(std::function<void()> onComplete) {
  constexpr int kTimeoutMs = 5000;
  outside::Backend& backend = outside::TheBackend();
  backend.SetFetchLimits(kTimeoutMs, 0);
  backend.Fetch(0, [&backend, onComplete = std::move(onComplete)] {
    // Both branches lead to `onComplete`. After a success it waits for the activation, so that it
    // finds the new values; otherwise nothing is activated.
    if (backend.LastFetch().status == outside::FetchStatus::Success) {
      backend.Activate(onComplete);
    } else {
      backend.RunOnMainThread(onComplete);
    }
  });
}

std::string ModelFirebase::GetValue(const std::string& key) const {
  // Gives what the backend holds at this moment; it does not wait for a fetch.
  return outside::TheBackend().Get(key).text;
}

void ModelFirebase::SetDefaultValue(outside::RemoteDefaults defaults) {
  outside::TheBackend().SetDefaults(std::move(defaults));
}

std::unique_ptr<IRemoteBase> RemoterFactory::CreateRemoter() {
  return std::make_unique<ModelFirebase>();
}

RemoteConfigMgr& RemoteConfigMgr::Instance() { return engine::Singleton<RemoteConfigMgr>(); }

std::string RemoteConfigMgr::GetConfigJson(const std::string& suffix) const {
  const std::string& identifier = engine::Singleton<engine::Settings>().identifier;
  return remoter_->GetValue(StringUtils::ReplaceAll(identifier, ".", "_") + "_cfg" + suffix);
}

}  // namespace varnok::Remote
