#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace quib {

class NativeAdView;

// The one place through which the game asks for advertising. It keeps a new player free of ads
// and decides whether a load or a show may happen. `source` names the place that asks, for
// analytics. Callbacks run on the main thread, each at most once.
class AdTool : public engine::Tracked {
 public:
  static AdTool& inst();
  AdTool();

  void Init();
  bool IsInited() const;

  // Interstitials, banners and native ads. The setters write the save file.
  bool IsAdUnlock() const { return isAdUnlock; }
  void SetIsAdUnlock(bool unlocked);
  void UnlockAd();

  bool IsRewardUnlock() const { return isRewardUnlock; }
  void SetIsRewardUnlock(bool unlocked);
  void UnlockRewardAd();

  // A full-screen ad is on screen.
  bool IsShowing() const { return isShowing; }
  void SetIsShowing(bool showing);
  void OnAdsWatchChange(bool showing) { SetIsShowing(showing); }

  // Each loads its kind unless one is ready. RequestDefault asks for all but the banner.
  void RequestDefault(const std::string& source);
  void RequestReward(const std::string& source);
  void RequestIntDefault(const std::string& source);
  void RequestAppresume(const std::string& source);
  void RequestBannerDefault(const std::string& source);
  void RequestNative(const std::string& source);
  void RequestNativeBanner(const std::string& source);
  void RequestNativeFull(const std::string& source);

  bool IsNormalAvaiable() const;
  bool IsAppresumeAvaiable() const;
  bool IsRewardAvaiable() const;
  bool IsBannerAvaiable() const;
  bool IsNativeAvaiable() const;
  bool IsNativeBannerAvaiable() const;
  bool IsNativeFullAvaiable() const;

  bool IsNativeCardShowing() const;
  bool IsNativeBannerShowing() const;
  bool IsNativeFullShowing() const;

  // `onClose` always runs: after the ad, or at once when there is none to show.
  void ShowIntAd(const std::string& source, engine::Action onClose = {});
  void ShowAppresume();
  // False, and neither callback runs, when videos are locked or none is ready (which also shows
  // a toast). Otherwise `onReward`, unless the video fails to display, then `onClosedOrFail`.
  bool ShowVideo(const std::string& source, engine::Action onReward,
                 engine::Action onClosedOrFail = {});

  void ShowBannerDefault(const std::string& source);
  void HideBannerDefault(const std::string& source);

  // No source of native ads exists yet, so none is ever available and these show nothing.
  void ShowNativeDefault(const NativeAdView& view, const std::string& source);
  void ShowNativeBannerDefault(const NativeAdView& view, const std::string& source);
  void ShowNativeFullDefault(const std::string& source, engine::Action onClose = {});
  void HideNativeDefault(const std::string& source);
  void HideNativeBannerDefault(const std::string& source);
  void HideNativeFullDefault(const std::string& source);
  void SetMaxNativeFullClick(int clicks);

  void ShowTip(const std::string& textKey);
  void SendEventAD(const std::string& type, const std::string& adUnit, const std::string& platform,
                   const std::string& source);

 private:
  bool isAdUnlock;
  bool isRewardUnlock;
  bool isShowing = false;
};

}  // namespace quib
