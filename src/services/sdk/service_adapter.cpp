/*
 * Prepares the backend and opens the gate that the game's calls must pass. Until
 * `firebaseInitComplete_` is set, events, user properties and the user id are dropped, not kept
 * for later. The outcome goes out through ThirdEvent's queue.
 */
#include "services/sdk/service_adapter.h"

#include "engine/core/engine.h"
#include "outside/providers.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/third_event.h"

namespace quib {

using outside::TheBackend;

FirebaseSDK& FirebaseSDK::inst() { return engine::Singleton<FirebaseSDK>(); }

void FirebaseSDK::Init() {
  TheBackend().SetVerbose(true);
  TheBackend().Prepare([this](int status) {
    if (status == outside::Backend::kAvailable) {
      InitializeFirebase();
    } else {
      ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE);
    }
    // Follows a success and a failure alike, and is queued after the event that tells which it
    // was.
    ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_LOGIN_UPDATE);
  });
}

void FirebaseSDK::InitializeFirebase() {
  // Set before the completion event is queued, so listeners to that event can already send
  // analytics.
  firebaseInitComplete_ = true;
  TheBackend().EnableCollection(true);
  // Makes the fetch that was asked for before the start, if there was one.
  RemoteConfig::inst().Init();
  ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_COMPLETE);
}

void FirebaseSDK::SendAnalyticsEvent(const std::string& eventName,
                                     const outside::EventParams& params) {
  if (firebaseInitComplete_) TheBackend().Record(eventName, params);
}

void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& value) {
  if (firebaseInitComplete_) TheBackend().SetUserProperty(name, value);
}

void FirebaseSDK::OnAuthSignedIn(const std::string& userId, const std::string& signUpMethod) {
  if (firebaseInitComplete_) TheBackend().SetUserId(userId);
  SetUserProperty("signUpMethod", signUpMethod);
}

}  // namespace quib
