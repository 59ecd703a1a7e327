/*
 * Offers gems for watching a video. ShowGemVideo works without the window, with PayGems as the
 * reward and an optional action for the end. The window passes Leave as that action, so the close
 * button and a finished video take the same way out, which stores the reminder choice and closes.
 */
#include "ui/common/store/reward_ad_dialog_window.h"

#include "data/config/game_config.h"
#include "data/player/char_model.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/typed_messages.h"
#include "services/ads/ad_tool.h"
#include "ui/common/item_display.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

void PayGems() {
  const GameConfigConstant& constants = GameDefine::CONFIG_CONSTANT();
  MsgClaimRewardAction::inst().Send(constants.TYPE_GEM, constants.AD_BOX_GEM_REWARD,
                                    EnumName(AnalyticsPlace::RewardBox), true, true);
}

}  // namespace

void ShowGemVideo(const Action& onClosed) {
  AdTool::inst().ShowVideo(EnumName(AnalyticsPlace::RewardBox), &PayGems, onClosed);
}

RewardAdDialogWindow::RewardAdDialogWindow(const Arguments& values)
    : hasRemindHint_(values.Get<bool>(0)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void RewardAdDialogWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->status->Select(hasRemindHint_ ? 0 : 1);
  ui_->goodsValue->SetText(TimesText(GameDefine::CONFIG_CONSTANT().AD_BOX_GEM_REWARD));
  ui_->goodsValue_s->SetText(ui_->goodsValue->Text());
  ui_->tgRemind->SetSelected(true);
  // The toggle starts selected while isRemind_ starts false, so the flag is the opposite of the
  // toggle. Left alone, it stores false in IsShowAdDialog; changed once, it stores true. The
  // listener is added after SetSelected, so that call does not flip the flag.
  ui_->tgRemind->onChanged.Add({this, [this] { isRemind_ = !isRemind_; }});

  const Action leave{this, &RewardAdDialogWindow::Leave};
  ui_->closeBtn->onClick.Add({this, &RewardAdDialogWindow::Leave});
  // Captures the action by value, as the local one is gone by the time of the tap.
  ui_->btnAd->onClick.Add({this, [leave] { ShowGemVideo(leave); }});
  DisableWithoutVideo(*ui_->btnAd);
}

void RewardAdDialogWindow::Leave() {
  // Without the hint the player was not asked, so the stored setting stays as it is.
  if (hasRemindHint_) CharModel::inst().IsShowAdDialog.Set(isRemind_);
  Close();
}

}  // namespace quib
