#pragma once

#include <any>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/delegate.h"

namespace quib {

enum class THIRD_EVENT_TYPE {
  TET_FIREBASE_INIT_COMPLETE = 0,
  TET_FIREBASE_INIT_FAILURE = 1,
  TET_FIREBASE_LOGIN_UPDATE = 2,
  TET_FIREBASE_LOGIN_SUCCESS = 3,
  TET_FIREBASE_LOGOUT = 4,
  TET_FB_INIT_COMPLETE = 5,
  TET_FB_LOGIN_SUCCESS = 6,
  TET_FB_SHARE = 7,
  TET_FB_INVITE = 8,
  TET_FCM_MESSAGE = 12,
  TET_NOTIFICATIONS_CLICK = 13,
  TET_NOTIFICATIONS_MESSAGE = 14,
  // A fetch has ended, well or not.
  TET_REMOTE_CONFIG_SUCCESS = 15,
  TET_FIREBASE_GET_USER_DATA = 16,
  TET_GOOGLE_LOGIN_FAILURE = 17,
};

class EventParam {
 public:
  EventParam(THIRD_EVENT_TYPE eventType, std::any param)
      : eventType_(eventType), param_(std::move(param)) {}

  THIRD_EVENT_TYPE GetEventType() const { return eventType_; }
  const std::any& GetParam() const { return param_; }

 private:
  THIRD_EVENT_TYPE eventType_;
  std::any param_;
};

// Carries the outside services' answers, from whatever thread, to listeners on the main thread.
class ThirdEvent {
 public:
  using Listener = engine::Delegate<const std::any&>;

  static ThirdEvent& inst();

  // The only function that other threads may call, on an instance they were given.
  void SendEvent(THIRD_EVENT_TYPE type, std::any param = {});
  // Hands out what has been queued; an event that nobody listens to is dropped.
  void Update();

  // A listener is never registered twice.
  void AddListener(THIRD_EVENT_TYPE type, Listener listener);
  void RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener);

 private:
  std::map<THIRD_EVENT_TYPE, engine::Event<const std::any&>> list_;
  std::mutex queueMutex_;
  std::vector<EventParam> executionQueue_;
};

}  // namespace quib
