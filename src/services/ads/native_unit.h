#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "services/ads/ad_hub.h"

namespace quib {
class NativeAdView;
}

namespace varnok::ad {

// The bookkeeping of native cards, banners and full-screen ads. No ad source stands behind it,
// so it never has an ad; a source would answer through the On... handlers.
class Native {
 public:
  using LoadCallback = std::function<void(const std::string& key, bool success)>;

  static Native& instance();

  void Load(const std::string& key, const std::string& source, LoadCallback onLoadFinish = {});
  bool IsAvaiable(const std::string& /*key*/) const { return false; }
  bool IsShowing(const std::string& key) const;
  void Show(const quib::NativeAdView& view, const std::string& key, const std::string& source,
            Callback onClose);
  void ShowFull(const std::string& key, const std::string& source, Callback onClose);
  void HideNative(const std::string& key, const std::string& source);
  void Dispose(const std::string& key);
  void SetMaxNativeFullClick(int value) { MAX_FULL_CLICK_CNT = value; }

  void OnNativeLoad(const std::string& key);
  void OnNativeFail(const std::string& key, const std::string& message);
  void OnNativeImpression(const std::string& key);
  void OnNativeClick(const std::string& key);
  void OnNativeClose(const std::string& key);
  void CallLoadFinish(const std::string& key, bool success);

  int MAX_FULL_CLICK_CNT = 3;

 private:
  // Where on screen each key's ad goes; a full-screen ad has no view.
  std::map<std::string, std::optional<engine::Rect>> nativeAdViews;
  LoadCallback onLoadFinish_;
  Callback onClose_;
};

}  // namespace varnok::ad
