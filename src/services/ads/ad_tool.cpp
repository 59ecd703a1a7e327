/*
 * Stands between the game and the ad units: it checks the saved unlock flags and what is ready,
 * passes loads and shows on, and requests a replacement when an ad closes. AnnounceShowing sends a
 * message that comes back to the listener set in the constructor and raises isShowing; the close
 * handlers of interstitials and videos lower it. Those handlers wrap the caller's action so that
 * it runs once, although the unit may run the whole handler again.
 */
#include "services/ads/ad_tool.h"

#include <memory>
#include <utility>

#include "data/config/game_config.h"
#include "data/config/local_cfg_manager.h"
#include "data/player/res_lack.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/message.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_define.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_units.h"
#include "services/ads/native_unit.h"

namespace quib {
namespace {

using varnok::ad::Banner;
using varnok::ad::Interstitial;
using varnok::ad::Native;
using varnok::ad::Reward;

constexpr float kTipSeconds = 1;

const ADDefine& Keys() { return ADDefine::inst(); }

// An ad that comes up is told at once to all who hold for one, so that the play clock and the
// sound stand from its first frame; the units tell of its end.
void AnnounceShowing() { Message::Send(MsgType::ADS_WATCH_CHANGE, true); }

// The units keep their close actions and may run them again; the caller's part must not repeat.
auto Once(Action action) {
  // Copies of the returned function share one pending action through the pointer, so the first run
  // uses it up for them too. It is swapped for an empty one before the call, so a nested run does
  // not repeat it; this relies on an empty Action being callable.
  return [pending = std::make_shared<Action>(std::move(action))] { std::exchange(*pending, {})(); };
}

}  // namespace

AdTool& AdTool::inst() { return Singleton<AdTool>(); }

AdTool::AdTool()
    : isAdUnlock(PrefsManager::inst().GetBool(PrefsKey::APP_IS_AD_UNLOCK, false)),
      isRewardUnlock(PrefsManager::inst().GetBool(PrefsKey::APP_IS_REWARD_AD_UNLOCK, false)) {
  Message::AddListener(MsgType::ADS_WATCH_CHANGE, {this, &AdTool::OnAdsWatchChange});
}

void AdTool::Init() {
  ADManager::GetSingleton().InitSDK(LocalCfgManager::inst().GetAdDefineCfg(), "");
}

bool AdTool::IsInited() const { return ADManager::GetSingleton().isInit; }

// Flags

void AdTool::SetIsAdUnlock(bool unlocked) {
  isAdUnlock = unlocked;
  PrefsManager::inst().SetBool(PrefsKey::APP_IS_AD_UNLOCK, unlocked);
}

// The flag has to be set before the request, because RequestAppresume returns at once while ads
// are locked. A call made when already unlocked requests nothing.
void AdTool::UnlockAd() {
  if (isAdUnlock) return;
  SetIsAdUnlock(true);
  RequestDefault("FirstUnlock");
}

void AdTool::SetIsRewardUnlock(bool unlocked) {
  // exchange stores the new value and returns the old one: false to true gives changed = true,
  // true to true gives false. The preference is written either way.
  const bool changed = std::exchange(isRewardUnlock, unlocked) != unlocked;
  PrefsManager::inst().SetBool(PrefsKey::APP_IS_REWARD_AD_UNLOCK, unlocked);
  // A video that had loaded before may be offered from now on, or no longer.
  if (changed) Message::Send(MsgType::ADS_STATE_CHANGE);
}

void AdTool::UnlockRewardAd() {
  if (isRewardUnlock) return;
  SetIsRewardUnlock(true);
  RequestReward("FirstVideoUnlock");
}

// Sets the flag without sending a message. The ADS_WATCH_CHANGE listener ends up here, so sending
// that message from this method would call it again.
void AdTool::SetIsShowing(bool showing) {
  LogInfo(showing ? "AdTool IsShowing: True" : "AdTool IsShowing: False");
  isShowing = showing;
}

// Requests

void AdTool::RequestDefault(const std::string& source) {
  RequestReward(source);
  RequestNative(source);
  RequestNativeBanner(source);
  // This and the next request load the same interstitial under different keys. If both go through,
  // the later one replaces the load callback, and its key is the one reported.
  RequestIntDefault(source);
  RequestAppresume(source);
}

void AdTool::RequestReward(const std::string& source) {
  if (isRewardUnlock && !IsRewardAvaiable()) Reward::instance().Load(source);
}

// Loads even while ads are locked, so that the first one is ready at the moment of unlocking.
void AdTool::RequestIntDefault(const std::string& source) {
  // A ready full-screen native ad counts as a substitute for the interstitial, so it stops the
  // load too.
  if (IsNormalAvaiable() || IsNativeFullAvaiable()) return;
  Interstitial::instance().Load(Keys().AD_UNIT_INT_NORMAL, source);
}

void AdTool::RequestAppresume(const std::string& source) {
  if (!isAdUnlock || IsAppresumeAvaiable() || IsNativeFullAvaiable()) return;
  Interstitial::instance().Load(Keys().AD_UNIT_INT_RESUME, source);
}

void AdTool::RequestBannerDefault(const std::string& source) {
  if (!IsBannerAvaiable()) Banner::instance().Load(source);
}

void AdTool::RequestNative(const std::string& source) {
  if (!IsNativeAvaiable()) Native::instance().Load(Keys().AD_UNIT_NATIVE_CARD, source);
}

void AdTool::RequestNativeBanner(const std::string& source) {
  if (!IsNativeBannerAvaiable()) Native::instance().Load(Keys().AD_UNIT_NATIVE_BANNER, source);
}

void AdTool::RequestNativeFull(const std::string& source) {
  if (IsNativeFullAvaiable()) return;
  // If this unit fails to load, interstitials are requested in its place. The key check skips
  // results for other native units, and source is captured by value because the callback can run
  // after this method has returned.
  Native::instance().Load(Keys().AD_UNIT_NATIVE_FULL, source,
                          [this, source](const std::string& key, bool success) {
                            if (key != Keys().AD_UNIT_NATIVE_FULL || success) return;
                            RequestIntDefault(source);
                            RequestAppresume(source);
                          });
}

// What is ready and what shows

bool AdTool::IsNormalAvaiable() const {
  return Interstitial::instance().isAvaiable(Keys().AD_UNIT_INT_NORMAL);
}
bool AdTool::IsAppresumeAvaiable() const {
  return Interstitial::instance().isAvaiable(Keys().AD_UNIT_INT_RESUME);
}
bool AdTool::IsRewardAvaiable() const { return Reward::instance().isAvaiable(); }
bool AdTool::IsBannerAvaiable() const { return Banner::instance().IsAvaiable(); }
bool AdTool::IsNativeAvaiable() const {
  return Native::instance().IsAvaiable(Keys().AD_UNIT_NATIVE_CARD);
}
bool AdTool::IsNativeBannerAvaiable() const {
  return Native::instance().IsAvaiable(Keys().AD_UNIT_NATIVE_BANNER);
}
bool AdTool::IsNativeFullAvaiable() const {
  return Native::instance().IsAvaiable(Keys().AD_UNIT_NATIVE_FULL);
}
bool AdTool::IsNativeCardShowing() const {
  return Native::instance().IsShowing(Keys().AD_UNIT_NATIVE_CARD);
}
bool AdTool::IsNativeBannerShowing() const {
  return Native::instance().IsShowing(Keys().AD_UNIT_NATIVE_BANNER);
}
bool AdTool::IsNativeFullShowing() const {
  return Native::instance().IsShowing(Keys().AD_UNIT_NATIVE_FULL);
}

// Shows

void AdTool::ShowIntAd(const std::string& source, Action onClose) {
  // Ready for this placement: the network may hold interstitials back at some.
  if (!isAdUnlock || !Interstitial::instance().isAvaiable(Keys().AD_UNIT_INT_NORMAL, source)) {
    if (!isAdUnlock) LogError("ShowIntAd: ads are still locked, source:" + source);
    onClose();
    return;
  }
  AnnounceShowing();
  // The handler may run again after a later load: resume is then used up, the flag is cleared once
  // more, and RequestIntDefault returns early if an interstitial is ready. On the first run the
  // caller's action comes before the flag is cleared here.
  Interstitial::instance().Show(Keys().AD_UNIT_INT_NORMAL, source,
                                [this, resume = Once(std::move(onClose))] {
                                  resume();
                                  OnAdsWatchChange(false);
                                  RequestIntDefault("IntAdClosed");
                                });
}

void AdTool::ShowAppresume() {
  LogInfo("IntPause ShowAppresume");
  const std::string place = EnumName(AnalyticsPlace::AppResume);
  if (!isAdUnlock || !Interstitial::instance().isAvaiable(Keys().AD_UNIT_INT_RESUME, place)) return;
  AnnounceShowing();
  Interstitial::instance().Show(Keys().AD_UNIT_INT_RESUME, place, [this] {
    OnAdsWatchChange(false);
    RequestAppresume("ResumeAdClosed");
  });
}

// A locked video is refused silently, while one that is not ready brings up the lacking-resource
// notice. After a show, the reward handler runs the reward if it was earned, and the close handler
// follows for both outcomes. That handler clears the flag and requests the next video before it
// resumes the caller.
bool AdTool::ShowVideo(const std::string& source, Action onReward, Action onClosedOrFail) {
  if (!isRewardUnlock) return false;
  if (!IsRewardAvaiable()) {
    WinTool::ShowResLack(GameDefine::CONFIG_CONSTANT().TYPE_AD_VIDEO);
    return false;
  }
  AnnounceShowing();
  Reward::instance().Show(
      source,
      [reward = Once(std::move(onReward))](bool earned) {
        if (earned) reward();
      },
      [this, resume = Once(std::move(onClosedOrFail))] {
        OnAdsWatchChange(false);
        RequestReward("RewardAdClosed");
        resume();
      });
  return true;
}

void AdTool::ShowBannerDefault(const std::string& source) {
  if (isAdUnlock && IsBannerAvaiable()) Banner::instance().Show(source, nullptr);
}

// Does not depend on the unlock flag. The request that follows loads nothing while a banner is
// available.
void AdTool::HideBannerDefault(const std::string& source) {
  Banner::instance().HideBanner(source);
  RequestBannerDefault(source);
}

// Native ads

void AdTool::ShowNativeDefault(const NativeAdView& view, const std::string& source) {
  if (!isAdUnlock || !IsNativeAvaiable()) return;
  Native::instance().Show(view, Keys().AD_UNIT_NATIVE_CARD, source, nullptr);
}

void AdTool::ShowNativeBannerDefault(const NativeAdView& view, const std::string& source) {
  if (!isAdUnlock || !IsNativeBannerAvaiable()) return;
  Native::instance().Show(view, Keys().AD_UNIT_NATIVE_BANNER, source, nullptr);
}

// Unlike ShowIntAd, this returns without running onClose when it has nothing to show. The direct
// call to OnAdsWatchChange sets the flag here without sending the message to other listeners.
void AdTool::ShowNativeFullDefault(const std::string& source, Action onClose) {
  if (!isAdUnlock || !IsNativeFullAvaiable()) return;
  OnAdsWatchChange(true);
  Native::instance().ShowFull(Keys().AD_UNIT_NATIVE_FULL, source,
                              [this, resume = Once(std::move(onClose))] {
                                RequestNativeFull("NativeInterClose");
                                resume();
                              });
}

// The request after hiding loads a card unless one is still ready.
void AdTool::HideNativeDefault(const std::string& source) {
  Native::instance().HideNative(Keys().AD_UNIT_NATIVE_CARD, source);
  RequestNative(source);
}

void AdTool::HideNativeBannerDefault(const std::string& source) {
  Native::instance().HideNative(Keys().AD_UNIT_NATIVE_BANNER, source);
  RequestNativeBanner(source);
}

// The reload can end in an interstitial load, through the fallback in RequestNativeFull.
void AdTool::HideNativeFullDefault(const std::string& source) {
  Native::instance().HideNative(Keys().AD_UNIT_NATIVE_FULL, source);
  RequestNativeFull(source);
}

void AdTool::SetMaxNativeFullClick(int clicks) { Native::instance().SetMaxNativeFullClick(clicks); }

void AdTool::ShowTip(const std::string& textKey) { WinTool::ShowTips(textKey, kTipSeconds); }

// The arguments are all strings, so a swapped pair still compiles; source comes last here but
// first in the event.
void AdTool::SendEventAD(const std::string& type, const std::string& adUnit,
                         const std::string& platform, const std::string& source) {
  AnalyticsTool::EventBuild(type, {{AnalyticsDefine::SOURCE, source},
                                   {AnalyticsDefine::PLATFORM, platform},
                                   {AnalyticsDefine::AD_UNIT, adUnit}});
}

}  // namespace quib
