#include "framework/particles/particle_system_tool.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace quib::ParticleSystemTool {

float GetParticleSystemTime(const Object& go) {
  float longest = 0;
  for (const Ref<ParticleSystem>& system : go.GetAllBelow<ParticleSystem>()) {
    if (!system->GetObject().ActiveInScene() || !system->emits) continue;
    if (system->loop) return kEndless;
    const float emitting = system->rate > 0 ? system->duration : 0;
    longest = std::max(longest, system->delay + std::max(emitting, system->lifetime.y));
  }
  return longest;
}

}  // namespace quib::ParticleSystemTool
