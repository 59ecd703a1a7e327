/*
 * Creates the effect and plays it in the marker's parent, since the marker's centre is measured
 * there and not inside the marker. If no instance can be made, nothing is played.
 */
#include "ui/common/store/window_effect.h"

#include "engine/scene/object.h"
#include "engine/widgets/panel.h"
#include "framework/assets/asset_cache.h"
#include "framework/particles/particle_tool.h"

namespace quib {

void PlayEffectAt(std::string_view effect, const Widget& marker, bool autoScale, int childIndex) {
  const Ref<Object> instance = AssetCache::inst().InstantiatePrefab(effect);
  if (!instance) return;
  ParticleTool::PlayParticle(instance, *marker.Parent(), marker.Box().Centre(), true, autoScale,
                             childIndex);
}

}  // namespace quib
