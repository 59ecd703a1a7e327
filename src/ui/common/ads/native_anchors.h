// The places in a layout where a native ad goes. A placement's `data` names the ad's source.
#pragma once

#include <string>

#include "services/ads/native_ad_view.h"
#include "skins/Common/UIAdNativeBannerFrame.h"
#include "skins/Common/UIAdNativeCardFrame.h"

namespace UI::Common {

class UIAdNativeBannerFrame : public UIAdNativeBannerFrameBase, public quib::NativeAdView {
 public:
  void Dispose() override;
  engine::Rect ScreenRect() const override;
  void Show() { isShowed_ = false; }

 private:
  void OnPlaced() override;
  void OnUpdate() override;

  std::string source_;
  bool isShowed_ = false;
  // A banner that showed before this anchor came is not this anchor's to hide.
  bool isAlreadyShow_ = false;
};

// Advertises the sibling game for as long as it has no ad.
class UIAdNativeCardFrame : public UIAdNativeCardFrameBase, public quib::NativeAdView {
 public:
  void Dispose() override;
  engine::Rect ScreenRect() const override;
  // A native ad lies above the whole game, so it must give way to these windows.
  static bool IsNeedHide();

 private:
  void OnPlaced() override;
  void OnUpdate() override;

  std::string source_;
  bool isShowed_ = false;
};

}  // namespace UI::Common
