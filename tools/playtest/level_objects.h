// What a level's objects are doing, for scripts, replays and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace playtest {

// Every active object that has a body, or has moved since the last call: its name, position and
// velocity.
engine::Value MovingObjects();

// Of every object, active or not: its name, placement, activity and velocity. Two runs
// that leave the scene alike to the bit give the same number.
std::uint64_t SceneDigest();

// One line for each object on the play clock: its path of names, placement, activity and velocity,
// exactly. What a pause must leave as it is.
std::vector<std::string> PlayClockObjects();

}  // namespace playtest
