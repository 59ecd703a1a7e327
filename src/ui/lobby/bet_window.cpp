/*
 * Runs a weighted prize wheel whose price follows the spin count saved in LoginRewardModel. A tap
 * draws the slot, checks the gems and starts the turn; when the time is up, delyShow passes price
 * and prize to StoresController in one request, and its success callback raises the counters. The
 * BetWheel singleton holds what must survive a window: which one is up, and whether a spin is
 * still pending. A prize that finds no open window is written to betInfo and claimed by the next
 * OnShown.
 */
#include "ui/lobby/bet_window.h"

#include <fmt/format.h>

#include <limits>

#include "data/config/cfg_managers.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "data/player/res_lack.h"
#include "data/player/stores_controller.h"
#include "data/saturate.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loader.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/core/core.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "ui/common/gem_flight.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr char kSource[] = "bet";
// The slot that a video may double.
constexpr int kDoubledGems = 4;
// With 8 slots, each takes 45 degrees.
constexpr int kSlotDegrees = 360 / BetWindow::kSlotCount;
// Spins after a hero piece that cannot win the doubled gems.
constexpr int kSpinsWithoutDoubledGems = 3;

LoginRewardModel& Model() { return LoginRewardModel::inst(); }

bool IsDoubledGems(int itemType, int count) {
  return itemType == ItemId(ItemType::GEM).value && count == kDoubledGems;
}

}  // namespace

BetWindow::BetWindow(const Arguments& /*values*/) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

int BetWindow::SpinCost() {
  const int spins = Model().betCount.Get();
  if (spins <= 0) return 1;
  // Shifting 1 by 31 would overflow a 32-bit int, so 30 spins cost 2^30 and from 31 on the price
  // stays at the largest int.
  if (spins >= std::numeric_limits<int>::digits) return std::numeric_limits<int>::max();
  return 1 << spins;
}

void BetWindow::OnInit() {
  SkinnedWindow::OnInit();
  UpdateBetItemInfoList();
  LoginRewardModel& model = Model();
  const std::string today = LoginRewardModel::GetTime();
  if (model.betDate.Get() != today) {
    model.betDate.Set(today);
    model.betCount.Set(0);
    model.betCountAfterHeroPieces.Set(0);
  }
  KeepShowingHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
  RepaintUI();

  ui_->BetBtn->onClick.Add({this, &BetWindow::OnBetClick});
  ui_->CloseBtn->onClick.Add({this, &BetWindow::OnCloseClick});
  ui_->comGEM->btnAdd->onClick.Add({this, &BetWindow::OnAddGemClick});
  Singleton<BetGemTarget>().effGemTargetPos = ui_->effGemTarget->Position();
}

void BetWindow::UpdateBetItemInfoList() {
  const bool afterHero2 = Model().isHero2Unlocked.Get();
  const bool noDoubledGems = Model().betCountAfterHeroPieces.Get() > 0;
  totalWeight_ = 0;
  for (int n = 0; n < kSlotCount; ++n) {
    const GameConfigBet* config = BetCfgManager::inst().GetConfig(n);
    if (!config) {
      // A slot without a record is blank and has weight 0, so it adds nothing to the total.
      betItemInfoList_[n] = {};
      continue;
    }
    BetItemInfo& slot = betItemInfoList_[n];
    slot = {config->weight, afterHero2 ? config->itemTypeAfterMax : config->itemType,
            config->count};
    // With weight 0 the slot also drops out of the total, and the other slots share its chance.
    // The bar ends once hero 2 is unlocked.
    if (!afterHero2 && noDoubledGems && IsDoubledGems(config->itemType, config->count)) {
      slot.weight = 0;
    }
    totalWeight_ += slot.weight;
  }
}

void BetWindow::RepaintUI() {
  ui_->BetBtn->txt->SetText(std::to_string(SpinCost()));
  for (int i = 0; i < kSlotCount; ++i) {
    const BetItemInfo& slot = betItemInfoList_[i];
    const std::string index = std::to_string(i);
    ui_->circle_bg->FindChild("pont" + index).As<Loader>()->SetUrl(ItemIconUrl(slot.itemType));
    ui_->circle_bg->FindChild("txt" + index).As<Label>()->SetText(fmt::format("+{}", slot.count));
  }
}

void BetWindow::OnShown() {
  SkinnedWindow::OnShown();
  // A spin begun in an earlier window finds this one here when it ends. The flags are set next,
  // before any prize can be claimed.
  Singleton<BetWheel>().shown = Ref<BetWindow>(*this);
  isShowRewardUI_ = isGetItem_ = true;
  ClaimStoredPrize();
}

void BetWindow::OnHide() {
  Forget();
  SkinnedWindow::OnHide();
}

// A prize whose spin ended after the window had closed was paid for but neither shown nor granted.
void BetWindow::ClaimStoredPrize() {
  const std::string stored = Model().betInfo.Get();
  if (stored.empty()) return;
  // Cleared before it is read and paid, so one prize cannot be claimed twice; an unreadable text
  // is dropped as well.
  Model().betInfo.Set("");
  const std::vector<std::string_view> parts = Split(stored, ',');
  const std::optional<int> type = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
  const std::optional<int> count = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!type || !count || *count <= 0) {
    LogWarning("A stored prize of the wheel is unreadable: " + stored);
    return;
  }
  // No price is passed, since delyShow already passed it when the wheel stopped.
  StoresController::ConvertMerchandise({.getType = *type, .getValue = *count, .source = kSource});
}

bool BetWindow::IsRotating() { return Singleton<BetWheel>().isTurning; }

void BetWindow::OnBetClick() {
  // The flag belongs to the wheel and not to the window, so a spin left turning by a closed window
  // blocks a new one too.
  if (IsRotating()) return;
  // If BetRotation then refuses for want of gems, only randIndex_ has changed, and the next tap
  // draws again.
  randIndex_ = DrawBetSlot(betItemInfoList_, totalWeight_, randIndex_);
  BetRotation();
  const int cost = SpinCost();
  ui_->BetBtn->txt->SetText(std::to_string(cost));
  const int gems = CharModel::inst().GetItemCnt(ItemType::GEM);
  // The gems are taken only when the wheel stops; the label runs ahead, showing 6 for 10 gems and
  // a price of 4. AfterBetSucceed puts the held count back.
  if (IsRotating() && cost <= gems) ui_->comGEM->txtCnt->SetText(std::to_string(gems - cost));
}

void BetWindow::BetRotation() {
  if (CharModel::inst().GetItemCnt(ItemType::GEM) < SpinCost()) {
    MsgExchangeItemAction::inst().Send(ItemType::GEM);
    WinTool::ShowResLack(ItemType::GEM);
    return;
  }
  // The angle is absolute and grows with each paid spin, so the wheel keeps turning forward. With
  // one spin paid, slot 3 gives 2 * 1080 + 3 * 45 = 2295 degrees; 1080 is three whole turns, so
  // the wheel rests at 135.
  const float target = static_cast<float>(curBetCount_ + 1) * baseRotation +
                       static_cast<float>(kSlotDegrees * randIndex_);
  gt_ = TweenRotation(*ui_->circle_bg, target, rotateTime).SetEase(Ease::OutCubic);
  Singleton<BetWheel>().isTurning = true;
  const BetItemInfo& slot = betItemInfoList_[randIndex_];
  // The prize is copied at the start of the turn, so delyShow needs neither the window nor its
  // slot list.
  Core::inst().Wait(
      rotateTime, Unowned([window = Ref<BetWindow>(*this),
                           prize = Prize{slot.itemType, slot.count}] { delyShow(window, prize); }));
}

void BetWindow::delyShow(const Ref<BetWindow>& spun, Prize prize) {
  LoginRewardModel& model = Model();
  Singleton<BetWheel>().isTurning = false;
  if (spun) spun->gt_ = {};
  if (prize.itemType == ItemId(ItemType::HERO_PIECE_2).value) {
    // Set before the payment, whose success callback already counts this spin down.
    model.betCountAfterHeroPieces.Set(kSpinsWithoutDoubledGems);
  }
  if (prize.itemType == ItemId(ItemType::GEM).value) {
    AchievementManager::CheckAchievement(AchievementType::betGetGem);
  }
  // The wheel may have been closed, and even opened again, while it turned.
  const Ref<BetWindow> window = Singleton<BetWheel>().shown;
  // `shown` may be a later window than `spun`. One that has started to close has isGetItem_ false
  // and counts as closed.
  const bool isOpen = window && window->isGetItem_;
  const auto succeed = [window, prize, isOpen] {
    // The next opening shows the prize and grants it then.
    if (!isOpen) Model().betInfo.Set(fmt::format("{},{}", prize.itemType, prize.count));
    OnBetSucceed(window);
  };
  // SpinCost() is read while the request is built, before OnBetSucceed can raise betCount, so this
  // spin's own price is charged.
  StoresController::ConvertMerchandise(
      {.succeed = Unowned(succeed),
       .consumeValue = SpinCost(),
       .getType = prize.itemType,
       .getValue = prize.count,
       .isShowUI = isOpen && window->isShowRewardUI_,
       .isGetItem = isOpen,
       .source = kSource,
       .isDouble = isOpen && IsDoubledGems(prize.itemType, prize.count)});
  if (window) window->ui_->BetBtn->txt->SetText(std::to_string(SpinCost()));
}

void BetWindow::OnBetSucceed(const Ref<BetWindow>& window) {
  AchievementManager::CheckAchievement(AchievementType::bet);
  LoginRewardModel& model = Model();
  model.betCount.Set(SaturatingAdd(model.betCount.Get(), 1));
  // Runs before the countdown below, because it rebuilds the weights from the counter. After a
  // hero piece the rebuilds see 3, 2, 1 and then 0, which bars the doubled gems for three spins;
  // counting down first would bar them for two.
  if (window) window->AfterBetSucceed();
  if (model.betCountAfterHeroPieces.Get() > 0) {
    model.betCountAfterHeroPieces.Set(model.betCountAfterHeroPieces.Get() - 1);
  }
}

void BetWindow::AfterBetSucceed() {
  ++curBetCount_;
  ShowHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
  UpdateBetItemInfoList();
  RepaintUI();
}

void BetWindow::OnCloseClick() {
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
  // Comes before Close, so a wheel that stops during the fade stores its prize instead of showing
  // it in a vanishing window.
  Forget();
  Close();
}

void BetWindow::Forget() {
  isShowRewardUI_ = isGetItem_ = false;
  Ref<BetWindow>& shown = Singleton<BetWheel>().shown;
  // A newer window may have registered itself already, and its entry must stay.
  if (shown.Get() == this) shown = nullptr;
}

void BetWindow::OnAddGemClick() {
  if (!IsRotating()) MsgExchangeItemAction::inst().Send(ItemType::GEM);
}

void BetWindow::OnFailed() { MsgExchangeItemAction::inst().Send(ItemType::GEM); }

void BetWindow::Dispose() {
  // Ends the turn before the base class disposes the wheel it moves. The payment hangs on the
  // timer from BetRotation, not on this tween.
  gt_.Complete();
  SkinnedWindow::Dispose();
}

}  // namespace quib
