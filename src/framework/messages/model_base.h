#pragma once

#include "framework/messages/listener.h"

namespace quib {

// A model that announces its own changes, each a value of the enum `ModelEvent`.
template <class ModelEvent>
class ModelBase : public Tracked {
 public:
  // Unlike on the bus, a listener added again only moves to the end.
  void AddListener(ModelEvent event, Listener listener) {
    RemoveListener(event, listener);
    listeners_.Add(static_cast<int>(event), std::move(listener));
  }
  void RemoveListener(ModelEvent event, const Listener& listener) {
    listeners_.Remove(static_cast<int>(event), listener);
  }
  void SendEvent(ModelEvent event, const Payload& payload = {}) const {
    listeners_.Send(static_cast<int>(event), payload);
  }
  void ClearAllEventListener() { listeners_.Clear(); }
  virtual void Dispose() { ClearAllEventListener(); }

 private:
  ListenerTable listeners_;
};

}  // namespace quib
