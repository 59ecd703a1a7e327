#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib::ParticleSystemTool {

inline constexpr float kEndless = -1;

// How many seconds the active, emitting systems at and below the object play; kEndless when one
// of them loops.
float GetParticleSystemTime(const Object& go);

}  // namespace quib::ParticleSystemTool
