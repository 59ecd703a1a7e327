/*
 * Plays a chest through timed steps: wait, open, hide the chest, show the offer, each started from
 * the callback of the one before. Both buttons end in CloseSelf, where isReward_ lets a single
 * payment through; a claim after a video differs only in its multiplier and source name. The gem
 * flight then closes the window, and Dispose enters the level if the chest was paid.
 */
#include "ui/lobby/box_reward_window.h"

#include "data/config/game_config.h"
#include "data/config/sounds.h"
#include "data/progress/level_manager.h"
#include "data/saturate.h"
#include "engine/scene/object.h"
#include "framework/assets/asset_names.h"
#include "framework/core/core.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "level/controller/game_controller.h"
#include "services/ads/ad_tool.h"
#include "skins/Common/UIBtnTvAD_x5_Green.h"
#include "ui/common/gem_flight.h"
#include "ui/common/item_display.h"
#include "ui/common/store/window_effect.h"
#include "ui/common/video_button.h"
#include "ui/lobby/chest.h"

namespace quib {
namespace {

constexpr char kAdPlace[] = "LevelBox";
constexpr float kChestScale = 1.1f;
constexpr float kWaitBeforeOpening = 0.5f;  // seconds
constexpr float kWaitAfterOpening = 0.2f;   // seconds

int VideoMultiplier() { return GameDefine::CONFIG_CONSTANT().AD_EXTRA_BOX_REWARD; }

}  // namespace

// The record is copied, so the window does not depend on the caller's pointer later. That pointer
// must not be null here.
BoxRewardWindow::BoxRewardWindow(const Arguments& values)
    : level_(*values.Get<const GameConfigLevel*>(0)) {}

void BoxRewardWindow::OnInit() {
  PausingWindow::OnInit();
  ui_->comGEM->visible = false;
  ShowHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
  ui_->rewardGroup->visible = false;
  // Another kind of button gives null here and simply keeps its own text.
  if (const auto offer = ui_->btnAd.As<UI::Common::UIBtnTvAD_x5_Green>()) {
    offer->txtValue->SetText(TimesText(VideoMultiplier()));
    offer->txtValue2->SetText(TimesText(VideoMultiplier()));
  }
  GreyWithoutVideo(*ui_->btnAd);

  boxObj_ = PlaceChest(level_, *ui_->rewardIcon, kChestScale);
  // The offer shows the first reward alone, or 0 without rewards; ShowRewardAnim later replaces it
  // with the paid sum.
  const int first = level_.rewardsBoxs.empty() ? 0 : level_.rewardsBoxs.front().value;
  ui_->rewardValue->SetText(TimesText(first));
  ui_->rewardValue2->SetText(TimesText(first));
  PlayEffectAt(AssetNames::PREFAB_EFF_FIRSTREWARD_BG, *ui_->effect_bg, true, 0);
  PlayEffectAt(AssetNames::PREFAB_EFF_FIRSTREWARD, *ui_->effect, true);

  ui_->btnAd->onClick.Add({this, &BoxRewardWindow::OnAdRewardClick});
  ui_->btnNoAd->onClick.Add({this, &BoxRewardWindow::OnNoAdRewardClick});
  ui_->status->Select(0);
  WaitOpenBox();
}

void BoxRewardWindow::WaitOpenBox() {
  Core::inst().Wait(kWaitBeforeOpening, {this, [this] {
                                           // The box id as text is the animator trigger. Without a
                                           // chest, OpenChest calls OnBoxOpened at once and the
                                           // sequence goes on.
                                           OpenChest(boxObj_, std::to_string(level_.rewardsBoxId),
                                                     {this, &BoxRewardWindow::OnBoxOpened});
                                         }});
}

void BoxRewardWindow::OnBoxOpened() {
  PlaySound(SOUNDID::SOUND_GET_CHESS);
  if (boxObj_) boxObj_->SetActive(false);
  Core::inst().Wait(kWaitAfterOpening, {this, &BoxRewardWindow::ShowOffer});
}

void BoxRewardWindow::ShowOffer() {
  ui_->rewardGroup->visible = true;
  ui_->status->Select(AdTool::inst().IsAdUnlock() ? 1 : 0);
}

void BoxRewardWindow::ShowButtons(bool visible) {
  ui_->btnAd->visible = ui_->btnNoAd->visible = visible;
}

void BoxRewardWindow::OnNoAdRewardClick() {
  ShowButtons(false);
  CloseSelf(false);
}

void BoxRewardWindow::OnAdRewardClick() {
  if (isReward_) return;
  // The second callback reads isReward_ when it runs, so the buttons come back only if nothing has
  // been paid by then.
  const bool started = AdTool::inst().ShowVideo(kAdPlace, {this, [this] { CloseSelf(true); }},
                                                {this, [this] { ShowButtons(!isReward_); }});
  // If no video starts, the buttons stay and the plain claim is still open.
  if (started) ShowButtons(false);
}

void BoxRewardWindow::CloseSelf(bool afterVideo) {
  // The flag is raised before anything is paid, so a second call stops here whichever button or
  // callback it comes from.
  if (std::exchange(isReward_, true)) return;
  const int multiplier = afterVideo ? VideoMultiplier() : 1;
  const std::string source = afterVideo ? "BoxRewardVideo" : "BoxReward";
  int sum = 0;
  for (const GameConfigRewardsBox& reward : level_.rewardsBoxs) {
    // Multiplied in 64 bits and then clamped: 1,000,000,000 times 5 would not fit an int.
    const int count = Saturate(int64_t{reward.value} * multiplier);
    MsgClaimRewardAction::inst().Send(reward.typeId, count, source, false, true, 0, false);
    // Set inside the loop, so a level without box rewards gets no such mark, while
    // SetLevelRewardsBox in ShowRewardAnim is called either way.
    LevelManager::inst().SetLevelFirstRewardGot(level_.nId);
    sum = SaturatingAdd(sum, count);
  }
  ShowRewardAnim(sum);
}

void BoxRewardWindow::ShowRewardAnim(int sum) {
  ShowButtons(false);
  ui_->rewardValue->SetText(TimesText(sum));
  ui_->rewardValue2->SetText(TimesText(sum));
  LevelManager::inst().SetLevelRewardsBox(level_.nId);
  GemFlight::Of(*ui_, sum).PlayAndClose(*this);
}

void BoxRewardWindow::Dispose() {
  // Only a paid chest closes by itself; the level comes next.
  if (isReward_) GameController::GetSingleton().EnterLevel(level_.nId, false);
  PausingWindow::Dispose();
}

}  // namespace quib
