/*
 * Counts down while the player chooses between gems, or a free life, and a video; letting the time
 * run out is a refusal, like closing. OnInit settles price and mode, Tick uses up time_, and
 * HoldCountDown and RunCountDown stop and resume it around the gem shop and the video. Both ways
 * to pay meet in Revive, which closes the window and has GameController revive the hero.
 */
#include "ui/level/result/revive_window.h"

#include "data/player/char_model.h"
#include "data/running/level_window_models.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_die.h"
#include "skins/Lobby/UIComGem.h"
#include "ui/common/item_display.h"
#include "ui/common/video_button.h"

namespace quib {
namespace {

constexpr char kPlace[] = "Revive";
constexpr int kTimeOutCost = 8;
constexpr int kSecondsGivenBack = 60;

void OpenGemShop() { MsgExchangeItemAction::inst().Send(ItemType::GEM); }

}  // namespace

ReviveWindow::ReviveWindow() : PausingWindow(kPlace) { fadeWhenShow = true; }

void ReviveWindow::OnInit() {
  PausingWindow::OnInit();
  timedOut_ = HeroData::This()->heroRevivalInfo.deathType() == DeathType::timeOut;
  const int revivals = GameController::GetSingleton().GetReviveCounts();
  reviveCost_ = timedOut_ ? kTimeOutCost : ReviveModel::inst().GetReviveCost(revivals);
  const bool hasFreeOne = CharModel::inst().IsFreeRevive.Get() || PauseModel::GetWorldIndex() == 0;
  // A time-out is never free: in world 0 another death gives Free, while running out of time there
  // costs 8 gems.
  mode_ = hasFreeOne && !timedOut_ ? GEMRevivalType::Free : GEMRevivalType::GEM;

  ui_->btnGEM->ctrlMode->Select(static_cast<int>(mode_));
  ui_->btnGEM->txtGEM->SetText(TimesText(reviveCost_));
  ui_->btnGEM->txtGEM2->SetText(TimesText(reviveCost_));
  DisableWithoutVideo(*ui_->btnAd);
  if (const auto comGem = ui_->comGem.As<UI::Lobby::UIComGem>()) {
    KeepShowingHeld(*comGem->txtCnt, ItemType::GEM);
    comGem->btnAdd->onClick.Add(&OpenGemShop);
  }

  ui_->btnGEM->onClick.Add({this, &ReviveWindow::OnGemClick});
  ui_->btnAd->onClick.Add({this, &ReviveWindow::OnAdClick});
  ui_->btnClose->onClick.Add({this, &ReviveWindow::Refuse});
  Message::AddListener(MsgType::CLOSE_UI, {this, &ReviveWindow::OnWindowClosed});

  ui_->barProgress->SetValue(100);
  // This direct call shows 5 and leaves time_ at 4. The five timer ticks then show 4, 3, 2, 1 and
  // 0, and the one that shows 0 refuses.
  Tick();
  RunCountDown(kOfferSeconds);
}

void ReviveWindow::Dispose() {
  // The timer is found by the same pair of window and method that added it. Left in place, it
  // would call a window that is gone.
  Singleton<Stage>().timers.Remove({this, &ReviveWindow::Tick});
  PausingWindow::Dispose();
}

void ReviveWindow::RunCountDown(int ticks) {
  Singleton<Stage>().timers.Add(1, ticks, {this, &ReviveWindow::Tick});
  TweenBar(*ui_->barProgress, 0, static_cast<float>(ticks));
}

void ReviveWindow::HoldCountDown() {
  Singleton<Stage>().timers.Remove({this, &ReviveWindow::Tick});
  // Held while 3 is shown, time_ is 2 and the bar stands at 40. RunCountDown(time_ + 1) later adds
  // three ticks, for 2, 1 and 0.
  ui_->barProgress->SetValue(static_cast<float>(time_) * 100 / kOfferSeconds);
}

void ReviveWindow::Tick() {
  ui_->txtTime->SetText(std::to_string(time_));
  if (time_ > 0) {
    --time_;
  } else {
    Refuse();
  }
}

void ReviveWindow::OnWindowClosed(const MsgWindowsChange& change) {
  // Clearing the flag here makes one shop visit resume the count-down once. A shop opened by
  // btnAdd leaves it false: nothing was held then, and a second timer must not join the first.
  if (change.windowId == WindowId::EXCHANGE_ITEM && std::exchange(isListenerGEMShopClose_, false)) {
    RunCountDown(time_ + 1);
  }
}

void ReviveWindow::OnGemClick() {
  CharModel& inventory = CharModel::inst();
  // Free is tested first, so a free life never reaches UseItem and takes no gems.
  if (mode_ == GEMRevivalType::Free || inventory.UseItem(ItemType::GEM, reviveCost_, kPlace)) {
    inventory.IsFreeRevive.Set(false);
    Revive("coin");
    return;
  }
  OpenGemShop();
  HoldCountDown();
  isListenerGEMShopClose_ = true;
}

void ReviveWindow::OnAdClick() {
  HoldCountDown();
  const Action ended{this, [this] {
                       // Revive closes the window, so the count-down goes on only if the window is
                       // still alive when the video ends.
                       if (Alive()) RunCountDown(time_ + 1);
                     }};
  AdTool::inst().ShowVideo(kPlace, {this, [this] { Revive("videoads"); }}, ended);
}

void ReviveWindow::Revive(const char* payment) {
  if (timedOut_) {
    Message::Send(MsgType::ITEM_USE, ItemCollectInfo{ItemType::TIME, kSecondsGivenBack});
  }
  Close();
  GameController& controller = GameController::GetSingleton();
  // The save point is dereferenced, so heroRevivalInfo must hold one before a revival can be paid
  // for.
  controller.SendEventLevelRevive(*HeroData::This()->heroRevivalInfo.savePoint,
                                  HeroDie::This()->crimePlace, payment);
  controller.Revival();
}

void ReviveWindow::Refuse() {
  Close();
  AdTool::inst().ShowIntAd(kPlace);
  WinTool::OpenWindow(WindowId::FAILED);
}

}  // namespace quib
