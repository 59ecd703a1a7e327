/*
 * Plays a particle effect at a marker widget's place, inside the marker's parent; child index 0
 * puts it behind the siblings and -1 in front.
 */
#include "ui/level/result/reward_glow.h"

#include "framework/assets/asset_cache.h"
#include "framework/particles/particle_tool.h"

namespace quib {
namespace {

// The marker must already have a parent, which is dereferenced here.
void Play(const char* effect, const Widget& marker, int childIndex) {
  UIParticle& particle =
      ParticleTool::PlayParticle(AssetCache::inst().InstantiatePrefab(effect), *marker.Parent(),
                                 marker.Position(), false, true, childIndex);
  particle.anchor = marker.anchor;
}

}  // namespace

void PlayRewardRays(const Widget& marker) {
  Play(AssetCache::PREFAB_EFF_FIRSTREWARD_BG, marker, 0);
}

void PlayRewardBurst(const Widget& marker) { Play(AssetCache::PREFAB_EFF_FIRSTREWARD, marker, -1); }

}  // namespace quib
