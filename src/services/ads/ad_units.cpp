/*
 * Turns the facade's calls into manager calls, reports them to the shared hub, and carries the
 * manager's results back as close and reward actions. The latest close action stays in a member
 * and is copied to Common::OnClose, which acts later on the main-thread queue; it is not cleared
 * afterwards, so another close runs it again. The keys held here label the reports, while the
 * manager loads by unit ids from its own configuration.
 */
#include "services/ads/ad_units.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/loom.h"
#include "framework/util/game_util.h"
#include "services/ads/ad_define.h"
#include "services/ads/ad_manager.h"

namespace varnok::ad {
namespace {

using quib::GameUtil::TryCatchAction;

quib::ADManager& Manager() { return quib::ADManager::GetSingleton(); }
Common& Hub() { return Common::instance(); }

}  // namespace

// Banner

Banner& Banner::instance() { return engine::Singleton<Banner>(); }

Banner::Banner() : key(quib::ADDefine::inst().AD_UNIT_BANNER) {}

void Banner::Load(const std::string& source) {
  Hub().Load(key, source);
  TryCatchAction([] { Manager().loadBannerAd(); });
}

bool Banner::IsAvaiable() const { return Manager().isBannerLoaded; }

void Banner::Show(const std::string& source, Callback onClose) {
  onClose_ = std::move(onClose);
  isClosed = false;
  Hub().Show(key, source);
  TryCatchAction([&] { Manager().showBannerAd(source); });
}

void Banner::HideBanner(const std::string& /*source*/) {
  // Set ahead of the close, so that onAdImpress closes a banner that turns up afterwards instead
  // of reporting it as shown.
  isClosed = true;
  CloseBanner();
}

void Banner::CloseBanner() {
  TryCatchAction([] { Manager().hideBannerAd(); });
  onAdClose(key);
}

void Banner::onAdLoad(const std::string& unitId) { Hub().OnLoaded(unitId); }

void Banner::onAdLoadFail(const std::string& unitId, const std::string& message) {
  Hub().OnLoadError(unitId, message);
}

void Banner::onAdImpress(const std::string& unitId) {
  if (isClosed) {
    CloseBanner();
  } else {
    Hub().OnShow(unitId);
  }
}

void Banner::onAdAutoRefresh() {
  if (isClosed) CloseBanner();
}

void Banner::onAdClick(const std::string& unitId) { Hub().OnClick(unitId); }

void Banner::onAdClose(const std::string& unitId) {
  Common::OnClose(unitId, false, nullptr, onClose_);
}

// Interstitial

Interstitial& Interstitial::instance() { return engine::Singleton<Interstitial>(); }

// The manager keeps this callback and runs it at later successful loads, so a load ends in OnClose
// with the last show's action; the key is captured by value for that reason. After a load for the
// normal key and then one for the app-resume key, the callback holds the second.
void Interstitial::Load(const std::string& key, const std::string& source) {
  TryCatchAction([&] { Manager().loadInterstitialAd([this, key] { OnClose(key); }); });
  Hub().Load(key, source);
}

bool Interstitial::isAvaiable(const std::string& /*key*/, const std::string& placement) const {
  return TryCatchAction([&] { return Manager().readyInterstitialAd(placement); });
}

void Interstitial::Show(const std::string& key, const std::string& source, Callback onClose) {
  onClose_ = std::move(onClose);
  // Runs when the show ends: true gives an impression and then the close, false the close alone.
  // The impression is therefore reported at the end of the ad.
  Manager().showInterstitialAd(source, [this, key](bool displayed) {
    if (displayed) OnImpression(key);
    OnClose(key);
  });
  Hub().Show(key, source);
}

void Interstitial::OnImpression(const std::string& key) {
  engine::LogInfo("Interstitial impression: " + key);
  Hub().OnShow(key);
  Common::OnVideoWatch(true);
}

void Interstitial::OnClose(const std::string& key) {
  engine::LogInfo("Interstitial close: " + key);
  Common::OnClose(key, false, nullptr, onClose_);
  Common::OnVideoWatch(false);
}

void Interstitial::OnInterstitialLoad(const std::string& unitId) { Hub().OnLoaded(unitId); }

void Interstitial::OnInterstitialFail(const std::string& unitId, const std::string& message) {
  Hub().OnLoadError(unitId, message);
}

void Interstitial::OnInterstitialClick(const std::string& unitId) { Hub().OnClick(unitId); }

// Reward

Reward& Reward::instance() { return engine::Singleton<Reward>(); }

Reward::Reward() : key(quib::ADDefine::inst().AD_UNIT_REWARD) {}

void Reward::Load(const std::string& source) {
  // Installed at the first load; until then, a call queued by CallVideoStateChange finds nothing
  // to run.
  if (!calleeVideoStateChange) calleeVideoStateChange = &Common::OnVideoStateChange;
  TryCatchAction([] { Manager().loadVideo(); });
  CallVideoStateChange(isAvaiable());
  Hub().Load(key, source);
}

bool Reward::isAvaiable() const { return Manager().isVideoReady(); }

void Reward::Show(const std::string& source, FlagCallback onReward, Callback onClose) {
  onRewarded = std::move(onReward);
  onClosed = std::move(onClose);
  Hub().Show(key, source);
  // The manager runs one of these two, so a show ends in one OnRewardAdClose. With true it can
  // come at the reward, before the video is closed.
  Manager().showVideo(
      source, [this] { OnRewardAdClose(key, true); }, [this] { OnRewardAdClose(key, false); });
  CallVideoStateChange(isAvaiable());
}

// The value sent is the one at the time of the call, while the callback is looked up when the
// queue runs.
void Reward::CallVideoStateChange(bool available) {
  quib::Loom::Current().QueueOnMainThread([this, available] {
    if (calleeVideoStateChange) calleeVideoStateChange(available);
  });
}

void Reward::OnRewardAdClose(const std::string& unitId, bool isRewarded) {
  engine::LogInfo("Reward close: " + unitId);
  Common::OnClose(unitId, isRewarded, onRewarded, onClosed);
  // Reports false without asking the manager, unlike Load and Show.
  CallVideoStateChange(false);
  Common::OnVideoWatch(false);
}

void Reward::OnRewardAdLoad(const std::string& unitId) {
  Hub().OnLoaded(unitId);
  CallVideoStateChange(true);
}

void Reward::OnRewardAdFail(const std::string& unitId, const std::string& message) {
  Hub().OnLoadError(unitId, message);
  CallVideoStateChange(false);
}

void Reward::OnRewardAdImpression(const std::string& unitId) {
  Common::OnVideoWatch(true);
  Hub().OnShow(unitId);
}

void Reward::OnRewardAdClick(const std::string& unitId) { Hub().OnClick(unitId); }

}  // namespace varnok::ad
