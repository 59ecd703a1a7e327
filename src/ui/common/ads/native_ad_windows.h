#pragma once

#include <string>

#include "framework/window/window_extend.h"
#include "skins/Common/UIBannerFrame.h"
#include "skins/Common/UITempNativeFullFrame.h"

namespace quib {

// Holds a banner anchor at the bottom of the screen.
class NativeBannerAdWindow : public SkinnedWindow<UI::Common::UIBannerFrame> {
 public:
  NativeBannerAdWindow() { fitType = FitScreen::FullScreen; }
};

// Stands in for a full-screen native ad. Opened with the ad unit's key.
class TempNativeFullWindow : public SkinnedWindow<UI::Common::UITempNativeFullFrame> {
 public:
  explicit TempNativeFullWindow(const Arguments& values);

 private:
  void OnInit() override;
  void OnCloseClick();
  void OnAdClick();

  std::string key_;
};

}  // namespace quib
