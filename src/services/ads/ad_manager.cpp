/*
 * Starts the ad network and lets its events drive the formats: a load is requested, the answering
 * event updates the status fields, and the end of a full-screen show passes the result to the
 * waiting callback and requests the next ad. InitSDK must come first, because it fills in the unit
 * ids that loads and shows pass on; OnStarted then subscribes and makes the first loads. Stored
 * callbacks and failure counters link a call to a later event, so the order in which they are
 * cleared matters.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "framework/core/loom.h"
#include "outside/providers.h"
#include "varnok/component_singleton.h"
#include "varnok/core_extension.h"
#include "varnok/json_helper.h"

namespace quib {
namespace {

using outside::AdEvent;
using outside::AdFormat;

constexpr int kLongestBackOffPower = 6;  // 64 seconds.

std::string Describe(const outside::AdError& error) {
  return EnumName(error.code) + "#" + error.message + "#" + error.detail;
}

}  // namespace

KeyConfig KeyConfig::FromJson(const Value& json) {
  using varnok::JsonUtils::TextOf;
  KeyConfig config{.maxSdkKey = TextOf(json["maxSdkKey"]),
                   .rewardKey = TextOf(json["rewardKey"]),
                   .intKeys = {},
                   .bannerKey = TextOf(json["bannerKey"]),
                   .mrecId = TextOf(json["mrecId"])};
  for (const Value& key : json["intKeys"].Items()) config.intKeys.push_back(TextOf(key));
  return config;
}

ADManager& ADManager::GetSingleton() { return Singleton<ADManager>(); }

ADManager::ADManager() : network_(outside::TheAdNetwork()) {}

void ADManager::InitSDK(const std::string& keyConfigJson, const std::string& userId) {
  varnok::VarnokDebug::Instance()->Initialize();

  const auto& keyConfig = varnok::JsonHelper::DeserializeObject<KeyConfig>(keyConfigJson);
  rewardedAdUnitId = keyConfig.rewardKey;
  interstitialAdUnitId = keyConfig.intKeys.empty() ? "" : keyConfig.intKeys.front();
  bannerAdUnitId = keyConfig.bannerKey;
  mrecAdUnitId = keyConfig.mrecId;
  if (varnok::CoreExtension::IsNullOrEmpty(interstitialAdUnitId)) {
    LogWarning("The ad keys name no interstitial unit; none will be shown.");
  }

  network_.SetVerbose(true);
  if (!userId.empty()) network_.SetUserId(userId);
  network_.SetAccountKey(keyConfig.maxSdkKey);
  network_.Start([this] { OnStarted(); });
}

// Subscribes to a format before loading it, so that the answer to the first load finds its
// handler. isInit is set last, after the set-up calls have been made.
void ADManager::OnStarted() {
  network_.Subscribe(AdFormat::Interstitial, [this](const AdEvent& e) { OnInterstitialEvent(e); });
  LoadInterstitial();

  network_.Subscribe(AdFormat::Rewarded, [this](const AdEvent& e) { OnRewardedEvent(e); });
  LogWarning("Reward AD: init");
  LoadRewardedAd();

  network_.Subscribe(AdFormat::Banner, [this](const AdEvent& e) { OnBannerEvent(e); });
  loadBannerAd();

  InitializeMRecAds();
  isInit = true;
}

void ADManager::RequestDefault(const std::string& /*source*/) {
  loadInterstitialAd(nullptr);
  LoadRewardedAd();
  loadBannerAd();
}

// The wait doubles with the failures in a row. The handlers raise the counter before calling, so
// failure 1 gives 1 << 1 = 2 seconds, failure 5 gives 32, and from failure 6 on the cap holds it
// at 64. The cap also keeps the shift within the range of int.
void ADManager::DelayCall(int failures, void (ADManager::*load)()) {
  const int seconds = 1 << std::min(kLongestBackOffPower, failures);
  Loom::Current().QueueOnMainThread({this, load}, static_cast<float>(seconds));
}

// Interstitials

void ADManager::loadInterstitialAd(Callback loadsuccess) {
  loadInterstitialEnd = std::move(loadsuccess);
  LoadInterstitial();
}

// Retries and the reload after a show come here directly and leave loadInterstitialEnd in place,
// so a callback given once hears of those loads too. The previous ad's unit and info are wiped
// before the new load starts.
void ADManager::LoadInterstitial() {
  if (interstitialAdUnitId.empty()) return;
  InterAdUnitId.clear();
  InterLoadedInfo = {};
  InterLoadStatus = LoadStatusLoading;
  network_.Load(AdFormat::Interstitial, interstitialAdUnitId);
}

bool ADManager::readyInterstitialAd(const std::string& placement) const {
  return network_.IsReady(AdFormat::Interstitial, interstitialAdUnitId, placement);
}

void ADManager::showInterstitialAd(const std::string& source,
                                   std::function<void(bool)> showsuccess) {
  interstitalSuccessFunc = std::move(showsuccess);
  interSource = source;
  if (!readyInterstitialAd(source)) return;
  IsADShowing = true;
  network_.Show(AdFormat::Interstitial, interstitialAdUnitId, source);
}

void ADManager::OnInterstitialEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEvent::Type::Loaded:
      InterLoadStatus = LoadStatusSuccess;
      InterAdUnitId = event.unit;
      InterLoadedInfo = event.info;
      retryAttempt = 0;
      // Calls a copy, since the callback may itself call loadInterstitialAd and replace the stored
      // function while it runs.
      if (const Callback onLoaded = loadInterstitialEnd) onLoaded();
      break;
    case AdEvent::Type::LoadFailed:
      InterLoadStatus = LoadStatusError;
      InterLoadErrorInfo = Describe(event.error);
      DelayCall(++retryAttempt, &ADManager::LoadInterstitial);
      break;
    case AdEvent::Type::Hidden:
      LastIntAdTime = varnok::TimeUtil::LocalNow();
      EndInterstitial(true);
      break;
    case AdEvent::Type::DisplayFailed: EndInterstitial(false); break;
    default: break;
  }
}

// The slot is emptied before the callback runs, so a callback that starts another show can store a
// new one, and a repeated end event finds nothing to run. A failed display reloads too.
void ADManager::EndInterstitial(bool displayed) {
  IsADShowing = false;
  if (const auto onEnd = std::exchange(interstitalSuccessFunc, nullptr)) onEnd(displayed);
  LoadInterstitial();
}

// Rewarded videos

void ADManager::LoadRewardedAd() {
  VideoAdInfo = {};
  VideoAdUintId.clear();
  VideoLoadStatus = LoadStatusLoading;
  network_.Load(AdFormat::Rewarded, rewardedAdUnitId);
}

bool ADManager::isVideoReady() const {
  return network_.IsReady(AdFormat::Rewarded, rewardedAdUnitId, "");
}

void ADManager::showVideo(const std::string& source, Callback successfunc, Callback failfunc) {
  videoSource = source;
  videoSuccessFunc = std::move(successfunc);
  videoFailFunc = std::move(failfunc);
  // With nothing ready and the last load failed, a new load starts at once instead of waiting out
  // the back-off; a load still under way is left alone. Show is called in either case.
  if (isVideoReady()) {
    if (!VideoAdUintId.empty()) IsADShowing = true;
  } else if (VideoLoadStatus == LoadStatusError) {
    LoadRewardedAd();
  }
  network_.Show(AdFormat::Rewarded, rewardedAdUnitId, source);
  LogWarning("Reward AD:show");
}

void ADManager::OnRewardedEvent(const AdEvent& event) {
  switch (event.type) {
    case AdEvent::Type::Loaded:
      retryAttemptVideo = 0;
      VideoAdInfo = event.info;
      VideoAdUintId = event.unit;
      VideoLoadStatus = LoadStatusSuccess;
      break;
    case AdEvent::Type::LoadFailed:
      VideoLoadStatus = LoadStatusError;
      VideoLoadErrorInfo = Describe(event.error);
      DelayCall(++retryAttemptVideo, &ADManager::LoadRewardedAd);
      break;
    // When Hidden follows Rewarded, the success callback has already run and both slots are empty,
    // so Hidden just reloads and clears IsADShowing. Hidden without a reward counts as success.
    case AdEvent::Type::Rewarded: EndVideo(true); break;
    case AdEvent::Type::Hidden:
    case AdEvent::Type::DisplayFailed:
      EndVideo(event.type == AdEvent::Type::Hidden);
      LoadRewardedAd();
      IsADShowing = false;
      break;
    default: break;
  }
}

// Takes out both callbacks before running one, so the other cannot run at a later event, and a
// callback may call showVideo again and store a new pair.
void ADManager::EndVideo(bool displayed) {
  const Callback onSuccess = std::exchange(videoSuccessFunc, nullptr);
  const Callback onFail = std::exchange(videoFailFunc, nullptr);
  if (const Callback& onEnd = displayed ? onSuccess : onFail) onEnd();
}

// The banner

void ADManager::loadBannerAd() { network_.Load(AdFormat::Banner, bannerAdUnitId); }

void ADManager::showBannerAd(const std::string& source) {
  bannerSource = source;
  // Returns before the flag is raised, so a call made ahead of the first load does not block a
  // later one.
  if (!isBannerLoaded || isBannerShowing) return;
  isBannerShowing = true;
  network_.Show(AdFormat::Banner, bannerAdUnitId, source);
}

void ADManager::hideBannerAd() {
  if (!isBannerShowing) return;
  network_.Hide(AdFormat::Banner, bannerAdUnitId);
  isBannerShowing = false;
}

void ADManager::OnBannerEvent(const AdEvent& event) {
  if (event.type == AdEvent::Type::Loaded) {
    BannerInfo = event.info;
    BannerAdUnitId = event.unit;
    retrayBanner = 0;
    isBannerLoaded = true;
  } else if (event.type == AdEvent::Type::LoadFailed) {
    DelayCall(++retrayBanner, &ADManager::loadBannerAd);
  }
}

// The rectangle. A failed load is not retried.

void ADManager::InitializeMRecAds() {
  if (!readyNative()) return;
  network_.Subscribe(AdFormat::Rectangle, [this](const AdEvent& event) {
    if (event.type != AdEvent::Type::Loaded) return;
    MrecInfo = event.info;
    MrecAdUnitId = event.unit;
  });
  network_.Load(AdFormat::Rectangle, mrecAdUnitId);
}

// readyNative tells that a rectangle unit was configured, not that an ad has loaded, so this does
// not wait for the Loaded event.
void ADManager::showNative(const std::string& source) {
  if (!readyNative()) return;
  mrecSource = source;
  network_.Show(AdFormat::Rectangle, mrecAdUnitId, source);
}

void ADManager::cleanNative() {
  if (readyNative()) network_.Hide(AdFormat::Rectangle, mrecAdUnitId);
}

}  // namespace quib
