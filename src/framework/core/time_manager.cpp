/*
 * Keeps the timers in one map ordered by id and counts them down by the play time given to
 * UpdateTime. A tick first walks the whole map and gathers the callbacks that fell due, then calls
 * them, so a callback that adds or removes timers does not disturb the walk.
 */
#include "framework/core/time_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace quib::TimeManager {
namespace {

constexpr float kCallLaterSeconds = 0.001f;

struct TimerStruct {
  float timerDelay;
  Action callBack;
  int repeatCount;
  LifeWatch target;
  // Seconds until it next falls due.
  float curTime;
};

std::map<TimerId, TimerStruct>& Timers() { return Singleton<std::map<TimerId, TimerStruct>>(); }

// Winds up a timer that has fallen due; false when that was its last firing.
bool Rewind(TimerStruct& timer) {
  // Only a positive count runs down: 3 becomes 2, then 1, and the timer ends at its third firing.
  if (timer.repeatCount > 0 && --timer.repeatCount == 0) return false;
  // The overshoot is carried over to keep the rate: with a delay of 1, a timer at -0.2 next waits
  // 0.8. At -2.5 the result is held at 0, so it fires at the next tick and the other missed
  // firings are dropped.
  timer.curTime = std::max(0.0f, timer.curTime + timer.timerDelay);
  return static_cast<bool>(timer.callBack);
}

}  // namespace

TimerId Add(float delay, Action callBack, int repeatCount, const Tracked* target) {
  TimerId id = 1;
  // Ids come in ascending order, so the walk stops at the first gap: with 1, 2 and 4 taken, it
  // gives 3.
  for (auto taken = Timers().begin(); taken != Timers().end() && taken->first == id; ++taken) ++id;
  Timers().emplace(id, TimerStruct{delay, std::move(callBack), repeatCount,
                                   target ? target->Life() : LifeWatch(), delay});
  return id;
}

TimerId Add(float delay, Action callBack, bool loop, const Tracked* target) {
  return Add(delay, std::move(callBack), loop ? 0 : 1, target);
}

TimerId CallLater(Action callBack, const Tracked* target) {
  return Add(kCallLaterSeconds, std::move(callBack), 1, target);
}

void Remove(TimerId id) { Timers().erase(id); }

void Remove(const Tracked* target) {
  if (!target) return;
  std::erase_if(Timers(), [&](const auto& entry) { return entry.second.target == target->Life(); });
}

int Remove(const Action& callBack, bool removeAll) {
  int matches = 0;
  std::erase_if(Timers(), [&](const auto& entry) {
    // The count goes up before removeAll is looked at, so the result includes matches that were
    // left in place.
    return entry.second.callBack == callBack && (++matches == 1 || removeAll);
  });
  return matches;
}

void UpdateTime(float dt) {
  if (dt == 0) return;
  std::vector<Action> due;
  auto& timers = Timers();
  for (auto entry = timers.begin(); entry != timers.end();) {
    TimerStruct& timer = entry->second;
    timer.curTime -= dt;
    const bool isDue = timer.curTime <= 0;
    if (isDue) due.push_back(timer.callBack);
    entry = isDue && !Rewind(timer) ? timers.erase(entry) : std::next(entry);
  }
  for (const Action& callBack : due) {
    try {
      callBack();
    } catch (const std::exception& error) {
      LogWarning(std::string("A timer failed and was removed: ") + error.what());
      Remove(callBack, true);
    }
  }
}

}  // namespace quib::TimeManager
