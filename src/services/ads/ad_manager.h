#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "outside/ad_network.h"

namespace engine {
class Value;
}

namespace quib {

// The account's keys at the ad network; they share the text "cfg/AdDefine" with the unit keys.
struct KeyConfig {
  static KeyConfig FromJson(const engine::Value& json);

  std::string maxSdkKey;
  std::string rewardKey;
  std::vector<std::string> intKeys;  // Only the first is used.
  std::string bannerKey;
  std::string mrecId;  // Empty: no rectangle.
};

// The only code that talks to the ad network. It keeps one ad of each format loading in the
// background, reloads after every show and retries failed loads with a growing delay.
class ADManager : public engine::Tracked {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* LoadStatusLoading = "Loading";
  static constexpr const char* LoadStatusSuccess = "LoadSuccess";
  static constexpr const char* LoadStatusError = "LoadFailed";

  static ADManager& GetSingleton();
  ADManager();

  void InitSDK(const std::string& keyConfigJson, const std::string& userId);
  void RequestDefault(const std::string& source);

  // `loadsuccess` runs at every successful load until it is replaced.
  void loadInterstitialAd(Callback loadsuccess);
  void LoadInterstitial();
  // For that placement, the place in the game that asks; for any when it is empty.
  bool readyInterstitialAd(const std::string& placement = "") const;
  // `showsuccess` runs once when the show ends, told whether the ad was displayed.
  void showInterstitialAd(const std::string& source, std::function<void(bool)> showsuccess);

  void loadVideo() { LoadRewardedAd(); }
  void LoadRewardedAd();
  bool isVideoReady() const;
  // One of the two callbacks runs, once: `failfunc` when the video could not be displayed,
  // else `successfunc`, at the reward or, failing that, when the video is closed.
  void showVideo(const std::string& source, Callback successfunc, Callback failfunc);

  void loadBannerAd();
  void showBannerAd(const std::string& source);
  void hideBannerAd();
  bool IsBannerReady() const { return isBannerLoaded; }
  bool IsBannerShowing() const { return isBannerShowing; }

  // The medium rectangle.
  bool readyNative() const { return !mrecAdUnitId.empty(); }
  void showNative(const std::string& source);
  void cleanNative();

  bool isInit = false;
  bool IsADShowing = false;  // A full-screen ad is on screen.
  bool isBannerLoaded = false;
  bool isBannerShowing = false;
  engine::DateTime LastIntAdTime{};

  // How the last load of each format went, and who last showed it.
  std::string InterLoadStatus, InterLoadErrorInfo, InterAdUnitId, interSource;
  std::string VideoLoadStatus, VideoLoadErrorInfo, VideoAdUintId, videoSource;
  std::string BannerAdUnitId, bannerSource;
  std::string MrecAdUnitId, mrecSource;
  outside::AdInfo InterLoadedInfo, VideoAdInfo, BannerInfo, MrecInfo;

 private:
  void OnStarted();
  void InitializeMRecAds();
  void OnInterstitialEvent(const outside::AdEvent& event);
  void OnRewardedEvent(const outside::AdEvent& event);
  void OnBannerEvent(const outside::AdEvent& event);
  void EndInterstitial(bool displayed);
  void EndVideo(bool displayed);
  void DelayCall(int failures, void (ADManager::*load)());

  outside::AdNetwork& network_;
  std::string interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId, mrecAdUnitId;

  Callback loadInterstitialEnd;
  std::function<void(bool)> interstitalSuccessFunc;
  Callback videoSuccessFunc;
  Callback videoFailFunc;

  // Load failures in a row.
  int retryAttempt = 0;
  int retryAttemptVideo = 0;
  int retrayBanner = 0;
};

}  // namespace quib
