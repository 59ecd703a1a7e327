#pragma once

#include "engine/core/math.h"
#include "framework/engine_names.h"

namespace quib {

// The motion of everything that is thrown and works out its own arc, whatever the physics does.
//
//   flight = ArcFlight::To(target - position, seconds, -10);
//   object.Move(flight.Advance(Time().delta));
struct ArcFlight {
  // The throw that has moved by `offset` after `seconds`.
  static ArcFlight To(Vec2 offset, float seconds, float gravity) {
    return {.speed = offset / seconds - kUp * (gravity * seconds / 2), .gravity = gravity};
  }

  Vec2 Velocity() const { return speed + kUp * (gravity * dTime); }

  // How far the next `seconds` carry it.
  Vec2 Advance(float seconds) {
    dTime += seconds;
    return Velocity() * seconds;
  }

  Vec2 speed;         // at the launch
  float gravity = 0;  // negative is down
  float dTime = 0;    // seconds flown
};

}  // namespace quib
