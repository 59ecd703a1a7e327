#pragma once

#include <string>

#include "outside/backend.h"

namespace quib {

// Starts the analytics and remote-configuration service, and keeps calls from it until then.
class FirebaseSDK {
 public:
  static FirebaseSDK& inst();

  void Init();

  void SendAnalyticsEvent(const std::string& eventName, const outside::EventParams& params);
  void SetUserProperty(const std::string& name, const std::string& value);
  // Clears the player's A/B tag.
  void SetUserProperty() { SetUserProperty("UserABTag", ""); }
  void OnAuthSignedIn(const std::string& userId, const std::string& signUpMethod);

 private:
  void InitializeFirebase();

  bool firebaseInitComplete_ = false;
};

}  // namespace quib
