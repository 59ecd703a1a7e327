/*
 * Shows one reward and closes after it is claimed; gems fly to their counter first. All three
 * buttons lead to Claim, the double one by way of a video. Claim lets the first call through,
 * grants the reward if isDouble_ is set, shows the final value, and last looks at the hero pieces.
 */
#include "ui/common/store/claim_reward_window.h"

#include <utility>

#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "data/saturate.h"
#include "framework/assets/asset_names.h"
#include "framework/defs/analytics_place.h"
#include "services/ads/ad_tool.h"
#include "ui/common/gem_flight.h"
#include "ui/common/item_display.h"
#include "ui/common/store/claim_links.h"
#include "ui/common/store/window_effect.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

constexpr char kBetSource[] = "bet";
constexpr char kDoubledSource[] = "betGetDoubleWithAD";
// From the centre of a counter's gem to the centre of the counter.
constexpr Vec2 kGemToCounter{73, 0};

}  // namespace

ClaimRewardWindow::ClaimRewardWindow(const Arguments& values)
    : type_(values.Get<ItemType>(0)),
      value_(values.Get<int>(1)),
      source_(values.Get<std::string>(2)),
      isDouble_(values.Get<bool>(3)) {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void ClaimRewardWindow::OnInit() {
  SkinnedWindow::OnInit();
  ShowValue(value_);
  ui_->rewardIcon->SetUrl(ItemIconUrl(type_));
  ui_->comGEM->visible = false;
  // A plain reward is in the inventory already, so it is taken off to show the count from before:
  // with 50 gems held and 20 of them just won, the counter starts at 30. A reward still to be
  // granted is not in the count yet.
  const int gemsBefore = CharModel::inst().GetItemCnt(ItemType::GEM) - (isDouble_ ? 0 : value_);
  ui_->comGEM->txtCnt->SetText(std::to_string(gemsBefore));
  ui_->state->Select(isDouble_ ? 1 : 0);

  ui_->btnClaim->onClick.Add({this, &ClaimRewardWindow::OnClaimClick});
  ui_->btnNoAd->onClick.Add({this, &ClaimRewardWindow::OnClaimClick});
  ui_->btnDouble->onClick.Add({this, &ClaimRewardWindow::OnDoubleClick});
  DisableWithoutVideo(*ui_->btnDouble);
}

void ClaimRewardWindow::ShowValue(int value) {
  ui_->rewardValue->SetText(TimesText(value));
  ui_->rewardValue2->SetText(TimesText(value));
}

void ClaimRewardWindow::OnShown() {
  SkinnedWindow::OnShown();
  pause_.OnShown();
  // The background effect takes its marker's place among the children. Without an index it would
  // be put in front of them.
  PlayEffectAt(AssetNames::PREFAB_EFF_FIRSTREWARD_BG, *ui_->effect_bg, true,
               ui_->IndexOf(*ui_->effect_bg));
  PlayEffectAt(AssetNames::PREFAB_EFF_FIRSTREWARD, *ui_->effect, true);
}

void ClaimRewardWindow::OnDoubleClick() {
  // Widened to 64 bits first, because doubling a large int would overflow before Saturate could
  // narrow it. A value of 20 is claimed as 40.
  const auto claimDouble = [this] { Claim(Saturate(std::int64_t{value_} * 2), kDoubledSource); };
  AdTool::inst().ShowVideo(EnumName(AnalyticsPlace::ADBossReward), {this, claimDouble});
}

void ClaimRewardWindow::Claim(int value, const std::string& source) {
  // Sets the flag and reads its old value in one step, so a second tap, or a video that pays after
  // a tap, grants nothing more.
  if (std::exchange(isClaimed_, true)) return;
  if (isDouble_) CharModel::inst().ClaimReward(type_, value, source);
  // The window stays up while gems fly, so the buttons go now.
  ui_->btnClaim->visible = ui_->btnNoAd->visible = ui_->btnDouble->visible = false;
  ShowValue(value);
  if (type_ == ItemType::GEM) {
    FlyGems(value);
  } else {
    Close();
  }
  CheckHeroPieces();
}

void ClaimRewardWindow::FlyGems(int amount) {
  const Vec2 target = Singleton<BetGemTarget>().effGemTargetPos;
  // source_ keeps the value the window was opened with, so a doubled bet reward also flies to the
  // bet's counter. A target of 0, 0 counts as not set, and the skin's own positions are then kept.
  if (source_ == kBetSource && target != Vec2{}) {
    ui_->effGemTarget->SetPosition(target);
    const Vec2 centre = ui_->effGemTarget->Box().Centre() + kGemToCounter;
    // Half the size is taken off because the position is that of a corner. With the target's
    // centre at x 100, the counter's centre is to be at 173, so a counter 60 wide is placed at
    // 143.
    ui_->comGEM->SetPosition(centre - ui_->comGEM->Size() / 2);
  }
  GemFlight::Of(*ui_, amount).PlayAndClose(*this);
}

// Has to run after the grant in Claim, as the unlocking depends on the pieces held. A hero that is
// already unlocked is not asked about again.
void ClaimRewardWindow::CheckHeroPieces() const {
  const LoginRewardModel& heroes = LoginRewardModel::inst();
  const ClaimLinks& links = Singleton<ClaimLinks>();
  if (type_ == ItemType::HERO_PIECE_2 && !heroes.isHero2Unlocked.Get()) links.checkUnlockHero(2);
  if (type_ == ItemType::HERO_PIECE_1 && !heroes.isHero1Unlocked.Get()) links.checkUnlockHero(1);
}

void ClaimRewardWindow::OnHide() {
  pause_.OnHide();
  SkinnedWindow::OnHide();
}

}  // namespace quib
