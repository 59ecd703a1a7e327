/*
 * Asks the shared AdTool on each update what is showing, and shows an ad once ads are unlocked,
 * one is ready and none is up. An ad that was hidden elsewhere is therefore shown again. The
 * banner also moves out of the slim banner's way, and the card gives way to covering windows.
 */
#include "ui/common/ads/native_anchors.h"

#include <algorithm>
#include <array>

#include "data/lang/lang_proxy.h"
#include "data/player/rate_model.h"
#include "engine/core/log.h"
#include "engine/widgets/stage.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_tool.h"
#include "varnok/color_util.h"

namespace UI::Common {
namespace {

using namespace quib;

// Design pixels that the card rises by while the slim banner lies along the bottom edge.
constexpr float kAboveSlimBanner = 42;

// Returns the anchor's source.
template <class Anchor>
std::string SetUp(const Anchor& anchor) {
  anchor.adLogoGroup->visible = false;
  // RRGGBB, without the alpha.
  LogInfo("Color:" + varnok::ColorUtil::ColorToHex(anchor.adBtn->GetColor()).substr(0, 6));
  // The pointer form of any_cast gives null instead of throwing when `data` is empty or holds
  // another type.
  const auto* source = std::any_cast<std::string>(&anchor.data);
  return source ? *source : "";
}

// Converts two opposite corners to stage coordinates, then scales them: at a scale of 2 a corner
// at (10, 20) becomes (20, 40).
Rect OnScreen(const Widget& anchor) {
  const float scale = Singleton<Stage>().ContentScale();
  return Rect::Between(anchor.LocalToStage({}) * scale, anchor.LocalToStage(anchor.Size()) * scale);
}

}  // namespace

void UIAdNativeBannerFrame::OnPlaced() {
  UIAdNativeBannerFrameBase::OnPlaced();
  source_ = SetUp(*this);
  isShowed_ = isAlreadyShow_ = AdTool::inst().IsNativeBannerShowing();
}

void UIAdNativeBannerFrame::OnUpdate() {
  UIAdNativeBannerFrameBase::OnUpdate();
  // Stands before the unlock check, so the anchor follows the slim banner even while ads are
  // locked.
  offset.y = ADManager::GetSingleton().IsBannerShowing() ? -kAboveSlimBanner : 0;
  AdTool& ads = AdTool::inst();
  if (!ads.IsAdUnlock()) return;
  isShowed_ = ads.IsNativeBannerShowing();
  if (isShowed_ || !ads.IsNativeBannerAvaiable()) return;
  ads.ShowNativeBannerDefault(*this, source_);
  isShowed_ = true;
}

void UIAdNativeBannerFrame::Dispose() {
  if (!isAlreadyShow_) AdTool::inst().HideNativeBannerDefault(source_);
  UIAdNativeBannerFrameBase::Dispose();
}

Rect UIAdNativeBannerFrame::ScreenRect() const { return OnScreen(*this); }

void UIAdNativeCardFrame::OnPlaced() {
  UIAdNativeCardFrameBase::OnPlaced();
  source_ = SetUp(*this);
  adloading->visible = !(AdTool::inst().IsAdUnlock() && AdTool::inst().IsNativeAvaiable());
  rateClick->onClick.Add({this, [this] { RateModel::inst().GotoSuperQuib2(source_); }});
  txt->SetText(LangProxy::inst().getText("MoreGame"));
}

bool UIAdNativeCardFrame::IsNeedHide() {
  constexpr std::array kCovering = {WindowId::EXIT, WindowId::EXCHANGE_ITEM, WindowId::CLAIM_REWARD,
                                    WindowId::CLOUD_EFFECT, WindowId::FINDING_STAR};
  return std::ranges::any_of(kCovering, WinTool::HasWindowOpened);
}

void UIAdNativeCardFrame::OnUpdate() {
  UIAdNativeCardFrameBase::OnUpdate();
  AdTool& ads = AdTool::inst();
  if (!ads.IsAdUnlock()) return;
  if (!IsNeedHide()) {
    isShowed_ = ads.IsNativeCardShowing();
    if (!isShowed_ && ads.IsNativeAvaiable()) {
      ads.ShowNativeDefault(*this, source_);
      isShowed_ = true;
    }
  } else if (isShowed_) {
    // The flag makes this run once for each covering. When the last covering window has gone, the
    // branch above shows the card again, if an ad is ready.
    isShowed_ = false;
    ads.HideNativeDefault(source_);
  }
  adloading->visible = !isShowed_;
}

void UIAdNativeCardFrame::Dispose() {
  // Unlike the banner, the card is hidden whether or not it was up before this anchor came.
  AdTool::inst().HideNativeDefault(source_);
  UIAdNativeCardFrameBase::Dispose();
}

Rect UIAdNativeCardFrame::ScreenRect() const { return OnScreen(*this); }

}  // namespace UI::Common
