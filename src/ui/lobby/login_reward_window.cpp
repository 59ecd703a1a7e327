/*
 * Shows seven gift buttons and pays out the current one on a tap. The model's claim count drives
 * it all: its remainder by kDays picks the day, and reaching kDays switches both the list and the
 * gift columns. RepaintWindow derives the whole picture from the model and hands today's button to
 * SetTodayItem, which keeps the claim listener on one button at most. A claim pays, raises the
 * count, marks today as collected and then repaints.
 */
#include "ui/lobby/login_reward_window.h"

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/lang/lang_proxy.h"
#include "data/player/login_reward_model.h"
#include "data/player/stores_controller.h"
#include "data/saturate.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr char kSource[] = "dailyReward";

enum ItemPage { kTaken, kToTake, kToCome };

struct Gift {
  int itemType = 0;
  int count = 0;
};

// Clamped at zero so that the remainder taken in RepaintWindow cannot be negative: in C++ -1 % 7
// is -1.
int Claimed() { return std::max(0, LoginRewardModel::inst().dailyRewardCount.Get()); }
bool IsAfterFirstWeek() { return Claimed() >= LoginRewardWindow::kDays; }

// A day without a config yields item type 0 and count 0.
Gift GiftOf(int day) {
  const GameConfigDailyReward* config = DailyRewardCfgManager::inst().GetConfig(day);
  if (!config) return {};
  return IsAfterFirstWeek() ? Gift{config->itemTypeAfterMax, config->countAfterMax}
                            : Gift{config->itemType, config->count};
}

}  // namespace

LoginRewardWindow::LoginRewardWindow(const Arguments& /*values*/) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void LoginRewardWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnClose->onClick.Add({this, &LoginRewardWindow::OnCloseClick});
  for (const bool later : {false, true}) {
    const Ref<Panel> list = later ? ui_->listAfterMax.As<Panel>() : ui_->listBeforeMax.As<Panel>();
    for (int i = 0; i < kDays; ++i) {
      days_[later][i] =
          list->FindChild("btn" + std::to_string(i)).As<UI::Lobby::UIGameRewardItem>();
    }
  }
  RepaintWindow();
}

void LoginRewardWindow::RepaintWindow() {
  // A count of 9 gives 9 % 7 = 2: days 0 and 1 show as taken and day 2 is the current one.
  dayIndex_ = Claimed() % kDays;
  ui_->state->Select(IsAfterFirstWeek() ? 1 : 0);
  const Days& days = days_[IsAfterFirstWeek()];
  const bool isTaken = LoginRewardModel::inst().IsTodayReward();
  Ref<UI::Lobby::UIGameRewardItem> today;
  for (int i = 0; i < kDays; ++i) {
    const Ref<UI::Lobby::UIGameRewardItem>& item = days[i];
    const Gift gift = GiftOf(i);
    const std::string text = TimesText(gift.count);
    for (Label* label : {&*item->txtNo, &*item->txtNo2, &*item->txtYes, &*item->txtYes2}) {
      label->SetText(text);
    }
    item->SetIcon(ItemIconUrl(gift.itemType));
    ItemPage page = i < dayIndex_ ? kTaken : kToCome;
    // After a claim the raised count already points at the next day, so that day stays kToCome and
    // no button can be tapped.
    if (i == dayIndex_ && !isTaken) {
      page = kToTake;
      today = item;
    }
    item->state->Select(page);
  }
  if (!IsAfterFirstWeek())
    ui_->listBeforeMax->txt->SetText(LangProxy::inst().getText("LB_DailyReward_CONTENT"));
  ui_->txtHeading->SetText(
      LangProxy::inst().getText(isTaken ? "LB_Daily_ComeBack" : "LB_Daily_TakeToday"));
  SetTodayItem(today);
}

void LoginRewardWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  ui_->txtHeading->visible = !WinTool::IsShowing(WindowId::HINT_GUIDE);
}

void LoginRewardWindow::SetTodayItem(const Ref<UI::Lobby::UIGameRewardItem>& item) {
  const WidgetListeners::Listener claim{this, &LoginRewardWindow::OnRewardClick};
  if (todayItem_) todayItem_->onClick.Remove(claim);
  todayItem_ = item;
  if (todayItem_) todayItem_->onClick.Add(claim);
}

void LoginRewardWindow::OnRewardClick() {
  LoginRewardModel& model = LoginRewardModel::inst();
  if (model.IsTodayReward()) return;
  // Read before the count goes up: at the seventh claim it is still 6 and gives the first week's
  // gift, while 7 would switch GiftOf to the other columns.
  const Gift gift = GiftOf(dayIndex_);
  StoresController::ConvertMerchandise(
      {.getType = gift.itemType, .getValue = gift.count, .source = kSource});
  model.dailyRewardCount.Set(SaturatingAdd(Claimed(), 1));
  model.SetTodayRewardCollected();
  // Comes before SetTodayItem(nullptr), which drops the reference.
  if (todayItem_) todayItem_->anim->Play();
  SetTodayItem(nullptr);
  RepaintWindow();
}

void LoginRewardWindow::OnCloseClick() {
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
  Close();
}

void LoginRewardWindow::Dispose() {
  SetTodayItem(nullptr);
  SkinnedWindow::Dispose();
}

}  // namespace quib
