/*
 * Keeps the ad unit keys in one shared object, filling six from the settings as it is built; the
 * banner key and layout type have fixed defaults.
 */
#include "services/ads/ad_define.h"

#include "engine/core/engine.h"
#include "varnok/settings.h"

namespace quib {

ADDefine& ADDefine::inst() { return engine::Singleton<ADDefine>(); }

ADDefine::ADDefine()
    : AD_UNIT_INT_NORMAL(varnok::Setting("adUnitIntNormal")),
      AD_UNIT_INT_RESUME(varnok::Setting("adUnitIntResume")),
      AD_UNIT_REWARD(varnok::Setting("adUnitReward")),
      AD_UNIT_NATIVE_CARD(varnok::Setting("adUnitNativeCard")),
      AD_UNIT_NATIVE_BANNER(varnok::Setting("adUnitNativeBanner")),
      AD_UNIT_NATIVE_FULL(varnok::Setting("adUnitNativeFull")) {}

}  // namespace quib
