/*
 * Shows a level's name, stars and cost, charges the vitality and hands over to the loading window.
 * OnInit fills the skin and hides the lobby, and Dispose shows it again. A tap on play enters
 * OnPlay, which checks the network and takes the payment; a level with a cost then passes through
 * the icon's flight and BurstVitality to LeaveForLevel, while one without goes there directly. The
 * buttons of both layouts share the same handlers.
 */
#include "ui/common/entry/enter_level_window.h"

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/progress/level_manager.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "framework/util/game_util.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "services/remote_switches.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr int kBossWorldLevel = 21;
constexpr float kTipSeconds = 1;
constexpr float kFlightSeconds = 0.5f;
constexpr float kBurstSeconds = 0.13f;
constexpr Vec2 kBurstFrom{0.8f, 0.8f};
constexpr Vec2 kBurstTo{1.2f, 1.2f};

// Turns a missing record into an exception, so that the constructor can bind levelConfig_ as a
// reference with no null case to handle.
const GameConfigLevel& ConfigOf(const LevelInfo& level) {
  const GameConfigLevel* config = LevelCfgManager::inst().GetLevelConfig(level.m_typeId);
  if (!config) throw MissingObject("the record of level " + std::to_string(level.m_typeId));
  return *config;
}

void OpenVitalityShop() { MsgExchangeItemAction::inst().Send(ItemType::VITALITY); }

}  // namespace

// The LevelInfo is copied, so the caller's pointer need only be valid during construction.
// ConfigOf reads level_, which must therefore stay declared before levelConfig_ in the class,
// since members are initialised in that order.
EnterLevelWindow::EnterLevelWindow(const Arguments& values)
    : level_(*values.Get<const LevelInfo*>(0)),
      levelConfig_(ConfigOf(level_)),
      isShowLevelStartAd_(values.Get<bool>(1)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void EnterLevelWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->world->Select(levelConfig_.nWorldId);
  InitButtons();
  InitView();
  if (!isBeginner_) boosts_.Build(*ui_->itemList);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
}

void EnterLevelWindow::InitButtons() {
  for (const auto& play : {ui_->btnPlay, ui_->btnPlay2}) {
    play->onClick.Add({this, &EnterLevelWindow::OnPlay});
    // Set once, when the window is built; OnPlay asks again, so a connection that has changed
    // since then counts at the tap.
    play->greyed = !IsPlayAllowed();
    play->ctrlMode->Select(levelConfig_.nPlayCost > 0 ? "paid" : "free");
    play->FindChild("_cost").As<Label>()->SetText(std::to_string(levelConfig_.nPlayCost));
  }
  for (const auto& close : {ui_->btnClose, ui_->btnClose2}) {
    close->onClick.Add({this, &EnterLevelWindow::OnUserClose});
  }
  ui_->comVitality->btnAdd->onClick.Add(&OpenVitalityShop);
}

void EnterLevelWindow::InitView() {
  ShowCountdown();
  ui_->comVitality->ctrlCanOpenShop->Select(IsPlayFree() ? 1 : 0);
  KeepShowingHeld(*ui_->comVitality->txtNum, ItemType::VITALITY);

  ui_->ctrlType->Select(levelConfig_.nWorldLevel == kBossWorldLevel ? "boss" : "beginner");
  const std::string levelName = LevelCfgManager::inst().GetWorldAndLevelStr(level_.m_typeId);
  ui_->title->SetText(levelName);
  ui_->title2->SetText(levelName);
  // The star count serves directly as the page index in both controllers.
  ui_->ctrlStar->Select(level_.m_starsCnt);
  ui_->comStar->ctrlStat->Select(level_.m_starsCnt);
}

void EnterLevelWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  ShowCountdown();
}

// Goes by the world last selected, not by level_, and affects only how vitality is displayed; what
// OnPlay charges comes from nPlayCost.
bool EnterLevelWindow::IsPlayFree() {
  return LevelManager::inst().m_lastSelectWorld == GameDefine::FIRST_WORLD_ID;
}

void EnterLevelWindow::ShowCountdown() {
  ShowVitalityCountdown(*ui_->comVitality->state, *ui_->comVitality->txtTime, IsPlayFree());
}

// Refuses only if the player counts as offline, the level CHECK_NETWORK_LEVEL is already complete,
// and this level's id lies beyond it. With that limit at 30 and completed, an offline player may
// still play 30 but not 31. Being offline counts only with IS_CHECK_NETWORK on and in the test
// group.
bool EnterLevelWindow::IsPlayAllowed() const {
  const auto& switches = GameDefine::Switches();
  const bool isOffline = switches.IS_CHECK_NETWORK && GameDefine::IS_A_TEST_GROUP() &&
                         !GameUtil::IsNetworkReachability();
  return !isOffline || !LevelManager::inst().IsLevelComplete(switches.CHECK_NETWORK_LEVEL) ||
         level_.m_typeId <= switches.CHECK_NETWORK_LEVEL;
}

void EnterLevelWindow::OnPlay() {
  if (!IsPlayAllowed()) {
    WinTool::ShowTips(GameDefine::CONFIG_CONSTANT().TXT_LB_Network_Connect_Error, kTipSeconds);
    return;
  }
  const int cost = levelConfig_.nPlayCost;
  // UseItem both tests and takes the cost, so the payment is made before any animation starts. If
  // it fails, the shop is requested and this window closes.
  if (!CharModel::inst().UseItem(ItemType::VITALITY, cost, EnumName(AnalyticsPlace::LevelStart))) {
    OpenVitalityShop();
    OnUserClose();
    return;
  }
  // Stays empty if the boost rows were never built.
  autoUseItems_ = boosts_.Selected();
  // The level is paid for: no button may pay again, turn back or open a shop over it.
  ui_->touchable = false;
  // Nothing was spent, so there is no vitality to show flying.
  if (cost <= 0) {
    LeaveForLevel();
    return;
  }
  TweenPosition(*ui_->flyVitalituIcon, ui_->flyTarget->Position(), kFlightSeconds)
      .OnComplete({this, &EnterLevelWindow::BurstVitality});
}

void EnterLevelWindow::BurstVitality() {
  Widget& icon = *ui_->flyVitalituIcon;
  icon.scale = kBurstFrom;
  ui_->flyTarget->visible = true;
  TweenAlpha(icon, 0, kBurstSeconds);
  // Both tweens last equally long, but only this one carries the completion, so LeaveForLevel runs
  // once.
  TweenScale(icon, kBurstTo, kBurstSeconds).OnComplete({this, &EnterLevelWindow::LeaveForLevel});
}

void EnterLevelWindow::LeaveForLevel() {
  // This window is gone by the time the clouds have closed.
  const auto preload = [world = levelConfig_.nWorldId, level = levelConfig_.nWorldLevel,
                        showAd = isShowLevelStartAd_, items = autoUseItems_] {
    GameController::GetSingleton().PreloadLevel(world, level, showAd, items);
  };
  WinTool::ChangeWindow(WindowId::ENTER_LEVEL, WindowId::LOADGAME, Unowned(preload));
  Close();
}

// Also the way out when vitality runs short. In the Game scene, closing alone would leave the
// player in the level, so the controller is told to go to the lobby as well.
void EnterLevelWindow::OnUserClose() {
  Close();
  if (Singleton<Scene>().Name() == "Game") GameController::GetSingleton().ToLobby(false);
}

void EnterLevelWindow::Dispose() {
  SkinnedWindow::Dispose();
  // Answers the HIDE_LOBBY sent in OnInit, whether the player turned back or went on to the level.
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
}

}  // namespace quib
