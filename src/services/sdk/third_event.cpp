#include "services/sdk/third_event.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace quib {

ThirdEvent& ThirdEvent::inst() { return engine::Singleton<ThirdEvent>(); }

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE type, std::any param) {
  const std::scoped_lock lock(queueMutex_);
  executionQueue_.emplace_back(type, std::move(param));
}

// Listeners run outside the lock, so that they may send events; those wait for the next call.
void ThirdEvent::Update() {
  std::vector<EventParam> batch;
  {
    const std::scoped_lock lock(queueMutex_);
    batch.swap(executionQueue_);
  }
  for (const EventParam& event : batch) {
    engine::Guarded([&] { list_[event.GetEventType()](event.GetParam()); });
  }
}

void ThirdEvent::AddListener(THIRD_EVENT_TYPE type, Listener listener) {
  list_[type].Add(std::move(listener));
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE type, const Listener& listener) {
  list_[type].Remove(listener);
}

}  // namespace quib
