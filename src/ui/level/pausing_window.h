#pragma once

#include <string>
#include <utility>

#include "framework/core/core.h"
#include "framework/window/window_extend.h"
#include "services/ads/ad_tool.h"

namespace quib {

// A modal window over the level, which stands still while it shows.
template <class Skin>
class PausingWindow : public SkinnedWindow<Skin> {
 protected:
  // With a place, a banner ad shows for as long as the window does.
  explicit PausingWindow(std::string bannerPlace = "") : bannerPlace_(std::move(bannerPlace)) {
    this->modal = true;
    this->fitType = FitScreen::FullScreen;
  }

  void OnShown() override {
    SkinnedWindow<Skin>::OnShown();
    if (!bannerPlace_.empty()) AdTool::inst().ShowBannerDefault(bannerPlace_);
    Core::inst().Pause(false);
  }

  void OnHide() override {
    if (!bannerPlace_.empty()) AdTool::inst().HideBannerDefault(bannerPlace_);
    Core::inst().Resume();
    SkinnedWindow<Skin>::OnHide();
  }

 private:
  std::string bannerPlace_;
};

}  // namespace quib
