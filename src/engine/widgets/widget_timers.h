#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

// The interface's own timers, on the engine's scaled time. A callback has at most one.
class WidgetTimers {
 public:
  // Calls back every `interval` seconds, `count` times; 0 is without end. Restarts a timer that
  // the callback already has.
  void Add(float interval, int count, Action callback);
  // Once, in the next frame.
  void CallLater(Action callback) { Add(0, 1, std::move(callback)); }
  void Remove(const Action& callback);
  bool Has(const Action& callback) const;

  void Update();

 private:
  struct Timer {
    Action callback;
    float interval = 0;
    int remaining = 0;
    double due = 0;
    long long addedInFrame = 0;
  };

  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
