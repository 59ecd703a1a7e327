/*
 * Draws one of four weighted prizes after a video, then runs two timers side by side: a chain of
 * short ones that moves the light, and one of animTime that closes the window and hands over the
 * prize. The callbacks of both carry copies of what they need, so the reward still arrives if the
 * window has gone. Leaving by the close button resumes the game and gives nothing.
 */
#include "ui/lobby/ad_boss_reward_window.h"

#include "data/player/stores_controller.h"
#include "engine/widgets/label.h"
#include "framework/core/core.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/message.h"
#include "services/ads/ad_tool.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr char kSource[] = "ADBossReward";

constexpr int kType(ItemType type) { return static_cast<int>(type); }

// A slot's index is also its light position and the number in its label names. The weights add up
// to 1, so the magnet takes about 40% of the draws.
constexpr std::array<BetItemInfo, ADBossRewardWindow::kSlotCount> kNormalSlots{{
    {0.3f, kType(ItemType::INVINCIBLE), 1},
    {0.4f, kType(ItemType::MAGNET), 1},
    {0.2f, kType(ItemType::PIG), 1},
    {0.1f, kType(ItemType::LIFE), 1},
}};
constexpr std::array<BetItemInfo, ADBossRewardWindow::kSlotCount> kBossSlots{{
    {0.3f, kType(ItemType::INVINCIBLE), 1},
    {0.4f, kType(ItemType::BULLET), 15},
    {0.2f, kType(ItemType::BULLET), 30},
    {0.1f, kType(ItemType::LIFE), 3},
}};

}  // namespace

ADBossRewardWindow::ADBossRewardWindow(const Arguments& values)
    : isBoss_(values.Get<bool>(0)), block_(values.Get<Ref<TriggerBlock>>(1)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void ADBossRewardWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->itemIndex->Select(0);
  ui_->shopType->Select(isBoss_ ? 1 : 0);
  betItemInfoList_ = isBoss_ ? kBossSlots : kNormalSlots;
  totalWeight_ = 0;
  for (int i = 0; i < kSlotCount; ++i) {
    const BetItemInfo& slot = betItemInfoList_[i];
    totalWeight_ += slot.weight;
    const std::string text = TimesText(slot.count);
    const std::string index = std::to_string(i);
    // Each count goes to three labels; for slot 2 they are txt2, txt_bg20 and txt_bg21.
    for (const std::string& name :
         {"txt" + index, "txt_bg" + index + "0", "txt_bg" + index + "1"}) {
      ui_->FindChild(name).As<Label>()->SetText(text);
    }
  }
  ui_->btnClose->onClick.Add({this, &ADBossRewardWindow::OnCloseClick});
  ui_->btnAD->onClick.Add({this, &ADBossRewardWindow::OnAdClick});
  Message::AddListener(MsgType::ADS_STATE_CHANGE, {this, &ADBossRewardWindow::OnAdsStateChange});
  // The listener hears only later changes, so the button's first state is set by hand.
  OnAdsStateChange();
}

void ADBossRewardWindow::OnAdsStateChange() {
  ui_->btnAD->SetEnabled(AdTool::inst().IsRewardAvaiable());
}

void ADBossRewardWindow::OnAdClick() {
  ui_->btnAD->visible = false;
  AdTool::inst().ShowVideo(kSource, {this, &ADBossRewardWindow::Bet});
}

void ADBossRewardWindow::Bet() {
  // One video, one prize.
  if (std::exchange(isDrawn_, true)) return;
  // Once a prize is drawn, the way out through OnCloseClick, which pays nothing, is taken away.
  ui_->btnClose->visible = false;
  randIndex_ = DrawBetSlot(betItemInfoList_, totalWeight_, randIndex_);
  // kBaseSteps is a multiple of kSlotCount, so the last step lands on the drawn slot: slot 2 takes
  // 22 steps of 3 / 22 seconds, and 22 % 4 = 2.
  const int steps = kBaseSteps + randIndex_;
  const Draw draw{.animIndexTotal = steps, .animFrameTime = animTime / static_cast<float>(steps)};
  Core::inst().Wait(draw.animFrameTime, Unowned([window = Ref<ADBossRewardWindow>(*this), draw] {
                      Anim(window, draw);
                    }));
  // Brick and prize are copied now, because the members cannot be read once the window has gone.
  Core::inst().Wait(animTime, Unowned([window = Ref<ADBossRewardWindow>(*this), block = block_,
                                       prize = betItemInfoList_[randIndex_]] {
                      if (window) {
                        // The light's own last step may come a moment late.
                        window->ui_->itemIndex->Select(window->randIndex_);
                        window->Close();
                      }
                      Reward(block, prize);
                    }));
}

void ADBossRewardWindow::Anim(const Ref<ADBossRewardWindow>& window, Draw draw) {
  ++draw.animIndex;
  // `draw` travels by value, so each step hands its own counter to the next. The chain ends after
  // the last step or when the window has gone.
  if (draw.animIndex > draw.animIndexTotal || !window) return;
  window->ui_->itemIndex->Select(draw.animIndex % kSlotCount);
  Core::inst().Wait(draw.animFrameTime, Unowned([window, draw] { Anim(window, draw); }));
}

void ADBossRewardWindow::Reward(const Ref<TriggerBlock>& block, BetItemInfo prize) {
  // The brick may have gone meanwhile; the prize is paid all the same.
  if (block) block->OnBlockBreak();
  const auto type = static_cast<ItemType>(prize.itemType);
  Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{type, prize.count});
  // Announced for whoever listens; the pause holds the level until the prize's window closes.
  Message::Send(MsgType::GAME_PLAY_STATE, true);
  StoresController::ConvertMerchandise(
      {.getType = prize.itemType, .getValue = prize.count, .isGetItem = false, .source = kSource});
}

void ADBossRewardWindow::OnCloseClick() {
  Close();
  // No prize window follows on this way out, so the pause is lifted here.
  Core::inst().Resume();
}

}  // namespace quib
