// An interstitial when a window comes up and a banner while it stays, in the window's name.
#pragma once

#include "framework/defs/window_id.h"
#include "services/ads/ad_tool.h"

namespace quib {

inline void ShowWindowAds(WindowId window) {
  AdTool::inst().ShowIntAd(EnumName(window));
  AdTool::inst().ShowBannerDefault(EnumName(window));
}

inline void HideWindowAds(WindowId window) { AdTool::inst().HideBannerDefault(EnumName(window)); }

}  // namespace quib
