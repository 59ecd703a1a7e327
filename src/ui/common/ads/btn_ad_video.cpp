/*
 * Keeps the button's look in step with whether a rewarded ad is ready, and on a click either opens
 * the reward dialog or goes straight to the video, as the player's setting says.
 */
#include "ui/common/ads/btn_ad_video.h"

#include "data/player/char_model.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_tool.h"
#include "ui/common/store/reward_ad_dialog_window.h"

namespace UI::Common {
namespace {

using namespace quib;

void OfferGems() {
  if (CharModel::inst().IsShowAdDialog.Get()) {
    WinTool::OpenWindow(WindowId::REWARD_AD_DIALOG, {true});
  } else {
    ShowGemVideo();
  }
}

}  // namespace

void UIBtnAdVideo::OnPlaced() {
  UIBtnAdVideoBase::OnPlaced();
  onClick.Add(&OfferGems);
  // Read once here, because the message below tells only of later changes.
  OnAdsStateChange();
  Message::AddListener(MsgType::ADS_STATE_CHANGE, {this, &UIBtnAdVideo::OnAdsStateChange});
}

void UIBtnAdVideo::OnAdsStateChange() {
  greyed = !AdTool::inst().IsRewardAvaiable();
  if (greyed) {
    tShow->Stop();
  } else {
    tShow->Play(Transition::kForever, 0);
  }
}

void UIBtnAdVideo::Dispose() {
  UIBtnAdVideoBase::Dispose();
  // Ends the subscription made in OnPlaced, which holds a pointer to this button.
  Message::RemoveListenersOf(this);
}

}  // namespace UI::Common
