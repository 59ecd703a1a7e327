/*
 * Passes each call on to the singleton that does the work: ThirdEvent for listeners and queued
 * events, RemoteConfig for remote values, FirebaseSDK for the start and analytics. It keeps no
 * state of its own, and listeners hear nothing until Update runs.
 */
#include "services/sdk/third_sdk.h"

#include "services/sdk/remote_config.h"
#include "services/sdk/service_adapter.h"

namespace quib::ThirdSDK {

void InitSdk(THIRD_SDK_TYPE type) {
  // The other types start nothing and send no event.
  if (type == THIRD_SDK_TYPE::TST_FIREBASE) FirebaseSDK::inst().Init();
}

void Update() { ThirdEvent::inst().Update(); }

void AddListener(THIRD_EVENT_TYPE type, ThirdEvent::Listener listener) {
  ThirdEvent::inst().AddListener(type, std::move(listener));
}

void RemoveListener(THIRD_EVENT_TYPE type, const ThirdEvent::Listener& listener) {
  ThirdEvent::inst().RemoveListener(type, listener);
}

void AddRemoteConfig(const std::string& key, const std::string& value) {
  // The defaults reach the backend when a fetch is made, so one added later counts only from the
  // next fetch.
  RemoteConfig::inst().AddRemoteConfig(key, value);
}

void SetRemoteConfig(outside::RemoteDefaults defaults) {
  // Replaces the whole table, including what AddRemoteConfig put there.
  RemoteConfig::inst().SetRemoteConfig(std::move(defaults));
}

void FetchRemoteConfig() { RemoteConfig::inst().FetchRemoteConfig(); }

bool HasRemoteConfig(const std::string& key) { return RemoteConfig::inst().HasRemoteConfig(key); }

std::optional<outside::RemoteValue> GetRemoteConfigValue(const std::string& key) {
  return RemoteConfig::inst().GetRemoteConfigValue(key);
}

void SetUserProperty(const std::string& value) { SetUserProperty("ctrlTag", value); }

void SetUserProperty(const std::string& name, const std::string& value) {
  FirebaseSDK::inst().SetUserProperty(name, value);
}

void SendAnalyticsEvent(const std::string& eventName, const outside::EventParams& params) {
  FirebaseSDK::inst().SendAnalyticsEvent(eventName, params);
}

}  // namespace quib::ThirdSDK
