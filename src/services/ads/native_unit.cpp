#include "services/ads/native_unit.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/loom.h"
#include "services/ads/ad_define.h"
#include "services/ads/native_ad_view.h"

namespace varnok::ad {
namespace {

bool IsFullScreen(const std::string& key) {
  return key == quib::ADDefine::inst().AD_UNIT_NATIVE_FULL;
}

}  // namespace

Native& Native::instance() { return engine::Singleton<Native>(); }

void Native::Load(const std::string& key, const std::string& source, LoadCallback onLoadFinish) {
  if (key.empty()) return;
  onLoadFinish_ = std::move(onLoadFinish);
  Common::instance().Load(key, source);
}

bool Native::IsShowing(const std::string& key) const {
  const auto found = nativeAdViews.find(key);
  return found != nativeAdViews.end() && found->second.has_value();
}

void Native::Show(const quib::NativeAdView& view, const std::string& key, const std::string& source,
                  Callback onClose) {
  onClose_ = std::move(onClose);
  Common::instance().Show(key, source);
  nativeAdViews.try_emplace(key, view.ScreenRect());
}

void Native::ShowFull(const std::string& key, const std::string& source, Callback onClose) {
  onClose_ = std::move(onClose);
  Common::instance().Show(key, source);
  nativeAdViews.try_emplace(key);
}

void Native::HideNative(const std::string& key, const std::string& source) {
  engine::LogInfo("HideNative: " + key + " source:" + source);
}

void Native::Dispose(const std::string& key) {
  nativeAdViews.erase(key);
  Common::OnClose(key, false, nullptr, onClose_);
}

void Native::OnNativeLoad(const std::string& key) {
  Common::instance().OnLoaded(key);
  CallLoadFinish(key, true);
}

void Native::OnNativeFail(const std::string& key, const std::string& message) {
  Common::instance().OnLoadError(key, message);
  CallLoadFinish(key, false);
}

void Native::OnNativeImpression(const std::string& key) {
  Common::instance().OnShow(key);
  if (IsFullScreen(key)) Common::OnVideoWatch(true);
}

void Native::OnNativeClick(const std::string& key) { Common::instance().OnClick(key); }

void Native::OnNativeClose(const std::string& key) {
  Dispose(key);
  if (IsFullScreen(key)) Common::OnVideoWatch(false);
}

void Native::CallLoadFinish(const std::string& key, bool success) {
  quib::Loom::Current().QueueOnMainThread([this, key, success] {
    if (const LoadCallback done = onLoadFinish_) done(key, success);
  });
}

}  // namespace varnok::ad
