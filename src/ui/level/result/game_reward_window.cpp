/*
 * Draws one reward when the window opens and hands it over once the box has been opened.
 * DrawReward fills rewardItem_ a single time in OnInit, so the icon, the counts and what is given
 * agree. OpenBox, reached by a claim or through a video, plays the animation that leads to
 * OnBoxOpened. That sets isUse_, and from then on Start returns an action that gives the item to
 * the level; leaving earlier gives nothing.
 */
#include "ui/level/result/game_reward_window.h"

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/config/reward_pool_tool.h"
#include "data/player/char_model.h"
#include "data/player/stores_controller.h"
#include "data/running/game_model.h"
#include "engine/core/log.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "ui/common/item_display.h"
#include "ui/common/video_button.h"
#include "ui/level/result/reward_glow.h"

namespace quib {
namespace {

constexpr char kAdPlace[] = "GAME_REWARD";
constexpr float kBeckonPeriod = 3;

// The push rewards' rows: the daily gifts come first, then those for a boss.
constexpr int kFirstBossRow = 2;
constexpr int kRowCount = 5;

void UseInLevel(const ItemCollectInfo& item) {
  Message::Send(MsgType::ITEM_COLLECT, item);
  if (std::ranges::count(GameDefine::EnterLevelItems, item.itemType) == 0) return;
  const std::string source = EnumName(AnalyticsPlace::ReviveGameStart);
  // UseItem reports whether it could take the items, so they have to be added first. The two calls
  // cancel out: with 2 boosts drawn, 2 come in and 2 go out under the same source.
  CharModel::inst().AddItemCnt(item.itemType, item.itemValue, source);
  CharModel::inst().UseItem(item.itemType, item.itemValue, source);
}

}  // namespace

GameRewardWindow::GameRewardWindow(const Arguments& values)
    : rewardType_(values.Get<GameRewardType>(0)) {
  LogError("rewardType+" + EnumName(rewardType_));
}

ItemCollectInfo GameRewardWindow::DrawReward() const {
  if (!IsPushReward()) {
    const GameConfigPoolItem* item = RewardPoolTool::RandomGetRewardItem(
        GameDefine::CONFIG_CONSTANT().REWARD_POOL_LEVEL_START_ID);
    // A missing row gives an empty item. OnInit still fills the widgets, and OnShown closes the
    // window when the type is NONE.
    if (!item) return {};
    return {static_cast<ItemType>(item->GetType()), item->GetCnt()};
  }
  const bool daily = rewardType_ == GameRewardType::daily;
  // Both draws share kFirstBossRow as their border: daily passes the bounds 0 and 2, the other
  // push types 2 and 5.
  const int rand =
      daily ? GameRandom().Int(0, kFirstBossRow) : GameRandom().Int(kFirstBossRow, kRowCount);
  if (daily) LogError(std::to_string(rand));
  const GameConfigPushReward* row = PushRewardCfgManager::inst().GetConfig(rand);
  if (!row) return {};
  return {static_cast<ItemType>(row->itemType), row->count};
}

void GameRewardWindow::OnInit() {
  PausingWindow::OnInit();
  rewardItem_ = DrawReward();
  ui_->state->Select(IsPushReward() ? 1 : 0);
  ui_->band->visible = !IsPushReward();
  ui_->txtTitleLevel->SetText(
      IsPushReward() ? ""
                     : LevelCfgManager::inst().GetWorldAndLevelStr(GameModel::inst().CurLevel()));
  ui_->txtCnt->SetText(TimesText(rewardItem_.itemValue));
  ui_->txtCnt2->SetText(TimesText(rewardItem_.itemValue));
  ui_->reward->SetUrl(ItemIconUrl(rewardItem_.itemType));
  ui_->rewardGroup->visible = false;
  PlayRewardRays(*ui_->effect_bg);
  GreyWithoutVideo(*ui_->btnAd);
  Beckon();

  ui_->btnClaim->onClick.Add({this, &GameRewardWindow::OpenBox});
  ui_->btnAd->onClick.Add(
      {this, [this] { AdTool::inst().ShowVideo(kAdPlace, {this, &GameRewardWindow::OpenBox}); }});
  ui_->btnPlay->onClick.Add({this, [this] {
                               Close();
                               Start()();
                             }});
  // Start() is evaluated before the interstitial, so the action handed to ShowIntAd already has
  // its own copy of the item. With the box still unopened it is an empty action.
  const WidgetListeners::Listener dismiss{this, [this] {
                                            Close();
                                            AdTool::inst().ShowIntAd(kAdPlace, Start());
                                          }};
  ui_->btnClose->onClick.Add(dismiss);
  ui_->btnSkip->onClick.Add(dismiss);
}

void GameRewardWindow::OnShown() {
  PausingWindow::OnShown();
  // An empty box is not offered.
  if (rewardItem_.itemType == ItemType::NONE) Close();
}

void GameRewardWindow::Beckon() {
  // Each run arms the next one, so the animation plays after one period, after two, and so on. The
  // chain ends at the first run that finds ui_ null.
  Core::inst().Wait(kBeckonPeriod, {this, [this] {
                                      if (!ui_) return;
                                      ui_->effectAnim->Play();
                                      Beckon();
                                    }});
}

void GameRewardWindow::OpenBox() {
  // Closing now would lose what the video has earned.
  ui_->touchable = false;
  ui_->animOpenBox->Play({this, &GameRewardWindow::OnBoxOpened});
}

void GameRewardWindow::OnBoxOpened() {
  // Undoes the lock that OpenBox put on the whole window; without it no button would answer after
  // the animation.
  ui_->touchable = true;
  if (IsPushReward()) {
    // A push reward is booked at once, while the reward for a level waits for the action from
    // Start.
    StoresController::ConvertMerchandise({.getType = rewardItem_.itemType,
                                          .getValue = rewardItem_.itemValue,
                                          .isShowUI = false,
                                          .source = "pushReward"});
  }
  ui_->btnSkip->visible = ui_->boxGroup->visible = false;
  ui_->rewardGroup->visible = true;
  PlayRewardBurst(*ui_->effect);
  isUse_ = true;
}

Action GameRewardWindow::Start() const {
  if (!isUse_) return {};
  // The lambda copies rewardItem_ and does not capture this, so it needs nothing of the window
  // when it runs.
  return Unowned([item = rewardItem_] { UseInLevel(item); });
}

}  // namespace quib
