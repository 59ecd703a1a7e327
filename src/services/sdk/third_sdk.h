// The game's one way to its analytics, remote-configuration and crash-reporting service. Main
// thread only. Until the service has started, events and user properties are dropped.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "outside/backend.h"
#include "services/sdk/third_event.h"

namespace quib {

// Only the first has a service behind it.
enum class THIRD_SDK_TYPE { TST_FIREBASE = 0, TST_FACEBOOK = 1, TST_UTNOTIFICATIONS = 2 };

namespace ThirdSDK {

// The start ends in the event of its completion or of its failure.
void InitSdk(THIRD_SDK_TYPE type);
// Once a frame: hands out the queued events.
void Update();
void AddListener(THIRD_EVENT_TYPE type, ThirdEvent::Listener listener);
void RemoveListener(THIRD_EVENT_TYPE type, const ThirdEvent::Listener& listener);

// The local defaults. Adding a key twice throws std::invalid_argument.
void AddRemoteConfig(const std::string& key, const std::string& value);
void SetRemoteConfig(outside::RemoteDefaults defaults);
// A fetch asked for before the start is made at the start.
void FetchRemoteConfig();
bool HasRemoteConfig(const std::string& key);
// None before the start. The value can be read as text, integer, number, bool or bytes.
std::optional<outside::RemoteValue> GetRemoteConfigValue(const std::string& key);

// The first form sets "ctrlTag", the player's test group.
void SetUserProperty(const std::string& value);
void SetUserProperty(const std::string& name, const std::string& value);
void SendAnalyticsEvent(const std::string& eventName, const outside::EventParams& params = {});

// Where a service would hear of a return to the foreground, and of crashes. None does.
inline void OnActive() {}
inline void RecordException(std::string_view /*name*/, std::string_view /*condition*/,
                            std::string_view /*stackTrace*/) {}
inline void RecordException(const std::exception& /*exception*/) {}

}  // namespace ThirdSDK
}  // namespace quib
