/*
 * Holds back the fetch of remote values until it has been asked for and the service has started,
 * in whichever order the two come, then hands the defaults to the backend and fetches. The end of
 * a fetch arrives on a service thread, which logs by way of the main thread and tells the game
 * through ThirdEvent's queue. Values are read straight from the backend, and only after the start.
 */
#include "services/sdk/remote_config.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "outside/device_plugin.h"
#include "outside/providers.h"
#include "services/sdk/third_event.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

using outside::FetchStatus;

constexpr int kCacheSeconds = 15 * 60;

std::string Describe(const outside::FetchReport& report) {
  if (report.status == FetchStatus::Success) return "Remote data loaded and ready";
  if (report.status == FetchStatus::Pending) return "Remote Latest Fetch call still pending.";
  if (report.failure != outside::FetchFailure::Throttled) {
    return "Remote Fetch failed for unknown reason";
  }
  return "Remote Fetch throttled until " +
         varnok::TimeUtil::FormatDateTime(varnok::TimeUtil::ToDateTime(report.throttledUntil));
}

}  // namespace

RemoteConfig& RemoteConfig::inst() { return engine::Singleton<RemoteConfig>(); }

RemoteConfig::RemoteConfig() : backend_(outside::TheBackend()), events_(ThirdEvent::inst()) {}

void RemoteConfig::Init() {
  hasFirebaseInit_ = true;
  if (hasFetch_) FetchRemoteConfig();
}

void RemoteConfig::AddRemoteConfig(const std::string& key, const std::string& value) {
  // A key that is already there keeps its first value, so the throw leaves the table unchanged.
  if (!dictDef_.emplace(key, value).second) {
    throw std::invalid_argument("The remote key '" + key + "' already has a default.");
  }
}

void RemoteConfig::FetchRemoteConfig() {
  // Set even before the start, because Init looks at it to make the fetch that could not be made
  // here.
  hasFetch_ = true;
  if (!hasFirebaseInit_) return;
  outside::LogToast("FetchRemoteConfig Start");
  backend_.SetDefaults(dictDef_);
  backend_.Fetch(kCacheSeconds, [this] { FetchCfgComplete(); });
}

void RemoteConfig::FetchCfgComplete() const {
  const outside::FetchReport report = backend_.LastFetch();
  // The report is copied into the lambda, which may run after this function has returned.
  backend_.RunOnMainThread([report] {
    outside::LogToast("FetchRemoteConfig Finish :" + engine::EnumName(report.status));
    engine::LogWarning(Describe(report));
  });

  // SendEvent only queues under a lock, so this thread may call it. After a success the event
  // waits for the activation, so that listeners read the new values; a pending fetch sends
  // nothing.
  const auto announce = [this] { events_.SendEvent(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS); };
  if (report.status == FetchStatus::Success) backend_.Activate(announce);
  // The game then reads the defaults, or the values that were activated earlier.
  if (report.status == FetchStatus::Failure) announce();
}

bool RemoteConfig::HasRemoteConfig(const std::string& key) const {
  return hasFirebaseInit_ && std::ranges::count(backend_.Keys(), key) > 0;
}

std::optional<outside::RemoteValue> RemoteConfig::GetRemoteConfigValue(
    const std::string& key) const {
  if (!hasFirebaseInit_) return std::nullopt;
  return backend_.Get(key);
}

}  // namespace quib
