/*
 * Keeps a list of timers and calls those that are due on each Update. Remove only empties a
 * timer's callback, and Update sweeps out the emptied ones after its loop, so callbacks may add
 * and remove timers freely.
 */
#include "engine/widgets/widget_timers.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Frame lengths are floats, so their sum may fall just short of a round interval.
constexpr double kTolerance = 1e-4;

}  // namespace

void WidgetTimers::Add(float interval, int count, Action callback) {
  Remove(callback);
  timers_.push_back(std::make_shared<Timer>(
      Timer{std::move(callback), interval, count, Time().now + interval, Time().frame}));
}

void WidgetTimers::Remove(const Action& callback) {
  if (!callback) return;
  for (const auto& timer : timers_) {
    if (timer->callback == callback) timer->callback = nullptr;
  }
}

bool WidgetTimers::Has(const Action& callback) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
    return timer->callback && timer->callback == callback;
  });
}

void WidgetTimers::Update() {
  // A copy, since a callback that adds a timer may reallocate timers_.
  for (const auto& timer : std::vector(timers_)) {
    if (timer->addedInFrame == Time().frame || Time().now < timer->due - kTolerance) continue;
    const Action callback = timer->callback;
    // Due at 10 with interval 1 and run at 10.02, it is next due at 11, without drift. Run at
    // 13.5, it is due at 13.5, so missed calls do not pile up.
    timer->due = std::max(timer->due + timer->interval, Time().now);
    if (timer->remaining > 0 && --timer->remaining == 0) timer->callback = nullptr;
    Guarded(callback);
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->callback; });
}

}  // namespace engine
