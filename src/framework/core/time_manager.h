// Timers in play time: they stand still while the game is paused or an ad is showing.
//
//   TimeManager::Add(1.5f, {this, &Bomb::Explode}, false, this);
#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "framework/engine_names.h"

namespace quib::TimeManager {

// The smallest number from 1 that is free, so an id is used again once its timer has ended.
using TimerId = std::uint32_t;

// Fires every `delay` seconds, at most once a frame: `repeatCount` times, or without end for 0 or
// less. `target` only serves Remove. A timer ends by itself when its callback's owner is freed.
TimerId Add(float delay, Action callBack, int repeatCount, const Tracked* target = nullptr);
TimerId Add(float delay, Action callBack, bool loop, const Tracked* target = nullptr);
// Once, at the next tick.
TimerId CallLater(Action callBack, const Tracked* target = nullptr);

// None of these holds back a callback that fell due in the tick now running.
void Remove(TimerId id);
void Remove(const Tracked* target);
// Returns how many timers had that callback.
int Remove(const Action& callBack, bool removeAll);

// The tick, for Core.
void UpdateTime(float dt);

}  // namespace quib::TimeManager
