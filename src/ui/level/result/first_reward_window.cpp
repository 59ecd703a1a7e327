/*
 * Pays out a level's first reward once, either plain or multiplied after a video, and then hands
 * over to the result window. Both ways of claiming meet in Claim, where isReward_ bars a second
 * payment. Hiding the window opens the result in every case, with isShowAd_ telling it whether to
 * show an interstitial. A level without rewards goes through the same exit as soon as the window
 * shows.
 */
#include "ui/level/result/first_reward_window.h"

#include "data/config/game_config.h"
#include "data/progress/level_manager.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "ui/common/gem_flight.h"
#include "ui/common/item_display.h"
#include "ui/common/video_button.h"
#include "ui/level/result/reward_glow.h"

namespace quib {
namespace {

// Seconds, of the animation that draws the eye to the buttons.
constexpr float kBeckonPeriod = 3;
constexpr float kShortestRest = 0.1f;
constexpr float kLongestRest = 0.5f;

}  // namespace

// The level's config is only pointed to, so it must outlive the window. Just the first reward of
// the list is used.
FirstRewardWindow::FirstRewardWindow(const Arguments& values)
    : level_(values.Get<const GameConfigLevel*>(0)) {
  if (!level_->rewards.empty()) reward_ = level_->rewards.front();
}

void FirstRewardWindow::OnInit() {
  PausingWindow::OnInit();
  ui_->rewardIcon->SetUrl(ItemIconUrl(reward_.typeId));
  ui_->rewardValue->SetText(TimesText(reward_.value));
  ui_->rewardValue2->SetText(TimesText(reward_.value));
  ui_->btnAd->SetTitle(TimesText(GameDefine::CONFIG_CONSTANT().AD_EXTRA_FIRST_REWARD));
  ui_->comGEM->visible = ui_->comGEM->bg->visible = ui_->comGEM->btnAdd->visible = false;
  ShowHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
  ui_->status->Select(AdTool::inst().IsRewardUnlock() ? 1 : 0);
  GreyWithoutVideo(*ui_->btnAd);
  PlayRewardRays(*ui_->effect_bg);
  PlayRewardBurst(*ui_->effect);
  // The animation first plays after 3 s and then repeats with short random rests; the regular
  // restarts join in at 6, 9, 12 s and so on.
  Beckon(kBeckonPeriod);
  BeckonRegularly(2 * kBeckonPeriod);

  const Action claim{this, [this] { Claim(false); }};
  ui_->btnClaim->onClick.Add({this, claim});
  ui_->btnNoAd->onClick.Add({this, claim});
  ui_->btnAd->onClick.Add({this, &FirstRewardWindow::WatchVideo});
}

void FirstRewardWindow::OnShown() {
  PausingWindow::OnShown();
  if (!level_->rewards.empty()) return;
  // Nothing to hand out: straight on to the result.
  LevelManager::inst().SetLevelFirstRewardGot(level_->nId);
  // Set before Close, because OnHide passes it on.
  isShowAd_ = true;
  Close();
}

void FirstRewardWindow::Beckon(float delay) {
  // Each run's end starts the next one, so a single call keeps the animation going.
  ui_->effectAnim->Play(
      1, delay, {this, [this] { Beckon(CosmeticRandom().Float(kShortestRest, kLongestRest)); }});
}

void FirstRewardWindow::BeckonRegularly(float firstDelay) {
  Core::inst().Wait(firstDelay, {this, [this] {
                                   // The wait can end after the skin is gone; returning here also
                                   // ends the chain, as nothing books the next round.
                                   if (!ui_) return;
                                   Beckon(0);
                                   BeckonRegularly(kBeckonPeriod);
                                 }});
}

void FirstRewardWindow::ShowChoice(bool shown) {
  ui_->btnAd->visible = ui_->btnNoAd->visible = shown;
}

void FirstRewardWindow::WatchVideo() {
  const Action rewarded{this, [this] {
                          // The stored reward itself grows, so Claim pays and shows the new
                          // amount: 10 with a factor of 3 becomes 30.
                          reward_.value *= GameDefine::CONFIG_CONSTANT().AD_EXTRA_FIRST_REWARD;
                          Claim(true);
                        }};
  const Action ended{this, [this] {
                       // A video that ends without a reward brings the choice back; after a claim
                       // the buttons stay hidden.
                       if (!isReward_) ShowChoice(true);
                     }};
  // Hidden first, since a video that fails may say so before ShowVideo returns.
  ShowChoice(false);
  if (!AdTool::inst().ShowVideo("FirstReward", rewarded, ended)) ShowChoice(true);
}

void FirstRewardWindow::Claim(bool afterVideo) {
  // The flag is set before anything is paid, so a second tap or a late video callback stops here.
  if (std::exchange(isReward_, true)) return;
  MsgClaimRewardAction::inst().Send(reward_, afterVideo ? "FirstRewardVideo" : "FirstReward", false,
                                    true);
  LevelManager::inst().SetLevelFirstRewardGot(level_->nId);
  ShowChoice(false);
  ui_->btnClaim->visible = false;
  GemFlight::Of(*ui_, reward_.value).PlayAndClose(*this, {this, [this, afterVideo] {
                                                            // Whoever watched a video is spared the
                                                            // interstitial. This has to run before OnHide reads
                                                            // the flag.
                                                            isShowAd_ = !afterVideo;
                                                          }});
}

void FirstRewardWindow::OnHide() {
  // The base class resumes play, so it goes first: the result window pauses again when it shows,
  // and a later resume would undo that.
  PausingWindow::OnHide();
  WinTool::OpenWindow(WindowId::COMPLETE, {isShowAd_});
}

}  // namespace quib
