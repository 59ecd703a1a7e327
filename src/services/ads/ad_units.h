#pragma once

#include <string>

#include "services/ads/ad_hub.h"

// Each unit wraps one format of the ad manager, turns its callbacks into the facade's close and
// reward actions, and reports through the hub. The manager keeps load results and clicks to
// itself, so the handlers marked as dormant are not reached in the game.
namespace varnok::ad {

class Banner {
 public:
  static Banner& instance();
  Banner();

  void Load(const std::string& source);
  bool IsAvaiable() const;
  void Show(const std::string& source, Callback onClose);
  void HideBanner(const std::string& source);
  void CloseBanner();

  // Dormant. A banner that arrives after it was hidden is closed again.
  void onAdLoad(const std::string& unitId);
  void onAdLoadFail(const std::string& unitId, const std::string& message);
  void onAdImpress(const std::string& unitId);
  void onAdAutoRefresh();
  void onAdAutoRefreshFail() { onAdAutoRefresh(); }
  void onAdClick(const std::string& unitId);
  void onAdClose(const std::string& unitId);

 private:
  std::string key;
  bool isClosed = false;
  Callback onClose_;
};

// The normal and the app-resume key share one interstitial.
class Interstitial {
 public:
  static Interstitial& instance();

  void Load(const std::string& key, const std::string& source);
  // At that placement, the place in the game that asks; at any when it is empty.
  bool isAvaiable(const std::string& key, const std::string& placement = "") const;
  // `onClose` runs after the show, and again at every later load until it is replaced.
  void Show(const std::string& key, const std::string& source, Callback onClose);

  // Dormant.
  void OnInterstitialLoad(const std::string& unitId);
  void OnInterstitialFail(const std::string& unitId, const std::string& message);
  void OnInterstitialClick(const std::string& unitId);

 private:
  void OnImpression(const std::string& key);
  void OnClose(const std::string& key);

  Callback onClose_;
};

class Reward {
 public:
  static Reward& instance();
  Reward();

  void Load(const std::string& source);
  bool isAvaiable() const;
  // `onReward` is told whether the reward was earned; `onClose` follows it.
  void Show(const std::string& source, FlagCallback onReward, Callback onClose);
  void CallVideoStateChange(bool available);
  void OnRewardAdClose(const std::string& unitId, bool isRewarded);

  // Dormant.
  void OnRewardAdLoad(const std::string& unitId);
  void OnRewardAdFail(const std::string& unitId, const std::string& message);
  void OnRewardAdImpression(const std::string& unitId);
  void OnRewardAdClick(const std::string& unitId);

 private:
  std::string key;
  FlagCallback calleeVideoStateChange;
  FlagCallback onRewarded;
  Callback onClosed;
};

}  // namespace varnok::ad
