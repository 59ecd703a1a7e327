/*
 * Creates four effects, each in a holder of its own in the logo. The logo must already have all
 * four holders when this is called, since each is dereferenced here.
 */
#include "ui/common/logo_effects.h"

#include "framework/assets/asset_cache.h"
#include "skins/Preload/UILogo.h"

namespace quib {

void PlaceLogoEffects(const UI::Preload::UILogo& logo) {
  const AssetCache& cache = AssetCache::inst();
  cache.CreateObjToUI(AssetCache::PREFAB_EFF_LOGO_GRASS_1, *logo.effectLeft);
  cache.CreateObjToUI(AssetCache::PREFAB_EFF_LOGO_GRASS_2, *logo.effectRight);
  cache.CreateObjToUI(AssetCache::PREFAB_EFF_LOGO_GRASS_3, *logo.effectBottom);
  cache.CreateObjToUI(AssetCache::PREFAB_EFF_LOGO_MONSTER, *logo.effectCenter);
}

}  // namespace quib
