/*
 * Builds the lobby around one world's map and keeps its counters, red dots and offers up to date.
 * OnInit picks the last chosen world and creates its page and control, then fills in the counters
 * and binds the buttons. Each OnShown subscribes to item changes, works through the pending offers
 * in GotoNextPoint and starts the banner loop. A tapped level point comes back through EnterGame,
 * which plays an effect before the level is entered. Dispose stops the timers and the banner loop
 * before the base class goes.
 */
#include "ui/lobby/lobby_window.h"

#include <fmt/format.h>

#include "data/config/cfg_managers.h"
#include "data/config/sounds.h"
#include "data/lang/lang_proxy.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "data/player/rate_model.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "engine/widgets/packages.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/assets/asset_cache.h"
#include "framework/core/core.h"
#include "framework/core/time_manager.h"
#include "framework/messages/typed_messages.h"
#include "framework/particles/particle_tool.h"
#include "framework/res/res.h"
#include "framework/util/game_util.h"
#include "framework/util/store_review_mgr.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "services/ads/ad_tool.h"
#include "ui/common/item_display.h"
#include "ui/lobby/lobby_offers.h"

namespace quib {
namespace {

using GameDefine::CONFIG_CONSTANT;

constexpr int kBeginnerWorld = static_cast<int>(GameConfigWorld::WORLD::BEGINNER);
// The achievement check walks every number from the first world to the last, so the worlds between
// them must be numbered without gaps.
constexpr int kFirstWorld = static_cast<int>(GameConfigWorld::WORLD::GREENFIELD);
constexpr int kLastWorld = static_cast<int>(GameConfigWorld::WORLD::SKY);
constexpr float kLoginRewardDelay = 1;  // seconds

}  // namespace

LobbyWindow::LobbyWindow(const Arguments& values)
    : autoEnter_(values.GetOr(0, AUTO_ENTER::NONE)), isShowAd_(values.GetOr(1, false)) {
  fitType = FitScreen::FullScreen;
}

void LobbyWindow::OnInit() {
  SkinnedWindow::OnInit();
  WinTool::OpenWindow(WindowId::ACHIEVEMENT_TIPS);
  // InitModel must come before UpdateUI, which reads the world chosen there and the gem count left
  // by the coin exchange.
  InitModel();
  UpdateUI();
  InitControl();
  LobbyOffers::CheckReward();
  for (int world = kFirstWorld; world <= kLastWorld; ++world) {
    AchievementManager::CheckAchievement(
        AchievementType::finishWorld, LevelManager::inst().GetLastCompletedLevelId(world), world);
  }
}

void LobbyWindow::InitModel() {
  CharModel::inst().ExchangeExtraCoinToGem();
  world_ = curSelectWorldIndex_ = LevelManager::inst().m_lastSelectWorld;
  InitTheme(world_);
  OnAchievementComplate();
  ui_->comVitality->txtAddTime->SetText(fmt::format("+{}", CONFIG_CONSTANT().RECOVER_VITALITY_NUM));
}

// Shows a world's page, or a tip if it is locked or has no page. On either failure
// curThemeControl_ stays null, so its users must check it.
void LobbyWindow::InitTheme(int world) {
  const GameConfigWorld* config = LevelCfgManager::inst().GetWorldConfig(world);
  if (config != nullptr && !LevelManager::inst().GetWorldIsUnLock(world)) {
    const std::string& key = CONFIG_CONSTANT().TXT_LB_World_Lock;
    WinTool::ShowTips(LangProxy::inst().getText(key, "w", config->sWorldName), kLobbyTipSeconds);
    return;
  }
  const Ref<Panel> theme =
      config != nullptr ? UiPackages().Create("Lobby", config->uiThemeName) : nullptr;
  // This also covers a missing config, since a null config gives a null theme. Below this point
  // config can be used without a check.
  if (!theme) {
    WinTool::ShowTips(CONFIG_CONSTANT().TXT_LB_Common_Soon, kLobbyTipSeconds);
    return;
  }
  CurSelectWorldIndex(world);
  // Set only once the page exists, so a world that cannot be shown leaves the previous type and
  // resource path in place.
  GameController::GetSingleton().WorldType = config->World;
  Res::GetSingleton().worldPath = config->worldResRootPath;

  theme->name = "theme";
  // Inserted just after hlEffect among the children, so widgets that come later in the frame still
  // draw over the map.
  ui_->AddChildAt(*theme, ui_->IndexOf(*ui_->hlEffect) + 1);
  theme->FillParent();
  curThemeControl_ = CreateWorld(theme, *config, *this);
  if (!curThemeControl_) return;
  curThemeControl_->Init(LevelCfgManager::inst().GetLevelsList(world));
  curThemeControl_->InitHero();
}

void LobbyWindow::InitControl() {
  Message::AddListener(MsgType::GAME_UI_ACTION, {this, &LobbyWindow::onGameUIAction});
  Message::AddListener(MsgType::ACHIEVEMENT_COMPLATE, {this, &LobbyWindow::OnAchievementComplate});

  ui_->btnSetting->onClick.Add({this, &LobbyWindow::OnSettingClick});
  ui_->btnHeroSelect->onClick.Add({this, &LobbyWindow::OnHeroSelectClick});
  ui_->btnAchieve->onClick.Add({this, &LobbyWindow::OnAchievementClick});
  ui_->comVitality->btnAdd->onClick.Add({this, &LobbyWindow::OnAddVitalityClick});
  ui_->comGem->btnAdd->onClick.Add({this, &LobbyWindow::OnAddGemClick});
  ui_->btnMap->onClick.Add({this, &LobbyWindow::OnReturnMapClick});
  ui_->btnBet->onClick.Add({this, &LobbyWindow::OnBetClick});
  ui_->BtnDailyReward->onClick.Add({this, &LobbyWindow::OnDailyRewardClick});
  ui_->btnSuperQuib2->onClick.Add({this, [] { RateModel::inst().GotoSuperQuib2("LobbyFrame"); }});

  // The entry window may still be open from before, and onGameUIAction would not bring the top bar
  // back while it is showing.
  if (WinTool::IsShowing(WindowId::ENTER_LEVEL)) WindowManager::Close(WindowId::ENTER_LEVEL);
}

void LobbyWindow::OnListHideClick() { ui_->listHide->Play(); }

void LobbyWindow::OnListShowClick() { ui_->listShow->Play(); }

void LobbyWindow::OnShown() {
  SkinnedWindow::OnShown();
  PlayMusic(SOUNDID::MUSIC_LOBBY);
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {this, &LobbyWindow::OnUpdateItemUI});
  GotoNextPoint();
  if (isShowAd_) AdTool::inst().ShowIntAd("LOBBY");
  // Any earlier loop is stopped first, so showing the window again never leaves two loops opening
  // and closing the same banner.
  bannerCore_.Stop();
  bannerCore_ = Core::inst().StartRoutine(LobbyOffers::CheckBanner());
}

void LobbyWindow::OnHide() {
  CharModel::inst().RemoveListener(CharEvent::ITEM_UPDATE, {this, &LobbyWindow::OnUpdateItemUI});
  SkinnedWindow::OnHide();
}

void LobbyWindow::Dispose() {
  // The page's timers and waits end with it.
  if (curThemeControl_) curThemeControl_->Dispose();
  curThemeControl_.reset();
  // Drops a login reward offer that is still waiting out its delay, as GotoNextPoint registers
  // that timer with this window as its owner.
  TimeManager::Remove(this);
  // OnHide removes this too; doing it here covers a window that is disposed without being hidden.
  CharModel::inst().RemoveListener(CharEvent::ITEM_UPDATE, {this, &LobbyWindow::OnUpdateItemUI});
  // The loop has to stop before the banner is closed, or it could open the banner again.
  bannerCore_.Stop();
  WinTool::CloseWindow(WindowId::NATIVE_BANNER);
  SkinnedWindow::Dispose();
}

void LobbyWindow::OnUpdate() {
  SkinnedWindow::OnUpdate();
  if (ui_) ShowCountdown();
}

// Choosing the world already shown changes nothing, so the last chosen world is written only on a
// real change.
void LobbyWindow::CurSelectWorldIndex(int world) {
  if (world == curSelectWorldIndex_) return;
  curSelectWorldIndex_ = world;
  LevelManager::inst().m_lastSelectWorld = world;
}

void LobbyWindow::ShowCountdown() {
  ShowVitalityCountdown(*ui_->comVitality->state, *ui_->comVitality->txtTime,
                        world_ == kBeginnerWorld);
}

// Redraws everything from the models and keeps no values of its own, so it can be called after any
// change. It runs on opening, on each item update and after the bet and daily reward taps.
void LobbyWindow::UpdateUI() {
  const LevelManager& progress = LevelManager::inst();
  const CharModel& inventory = CharModel::inst();
  ShowCountdown();
  ui_->comVitality->ctrlCanOpenShop->Select(world_ == kBeginnerWorld ? 1 : 0);
  // Padded to three digits: 7 shows as 007, while 1234 is shown in full.
  ui_->txtStar->SetText(fmt::format("{:03}", progress.GetAllWorldStarCount()));
  ui_->comVitality->txtNum->SetText(std::to_string(inventory.GetItemCnt(ItemType::VITALITY)));
  ui_->comGem->txtCnt->SetText(std::to_string(inventory.GetItemCnt(ItemType::GEM)));
  ui_->btnBet->visible = ui_->btnHeroSelect->visible = progress.GetWorldIsUnLock(kFirstWorld);

  const LoginRewardModel& daily = LoginRewardModel::inst();
  const std::string today = LoginRewardModel::GetTime();
  const bool isTaken = daily.IsTodayReward();
  // The stored value is the day the button was last tapped, so the dot goes away on a tap and
  // returns when the date changes.
  ui_->btnBet->pic_redPoint->visible = daily.betRedPoint.Get() != today;
  ui_->BtnDailyReward->pic_enable->visible = !isTaken;
  ui_->BtnDailyReward->pic_disable->visible = isTaken;
  ui_->BtnDailyReward->pic_redPoint->visible = !isTaken && daily.dailyRewardRedPoint.Get() != today;

  // A world without a page of its own leaves the controller where it was.
  if (curSelectWorldIndex_ >= 0 && curSelectWorldIndex_ < ui_->worldState->PageCount()) {
    ui_->worldState->Select(curSelectWorldIndex_);
  }
}

// Works down a list: login reward, rating, then the level asked for at opening. The login reward
// and the lobby's own rating window end the pass, and closing the rating window runs it again from
// the top.
void LobbyWindow::GotoNextPoint() {
  const Listener onCloseUI{this, &LobbyWindow::OnCloseUI};
  // Removed first because this method may be running from that very message, and adding the
  // listener again would otherwise pile up copies.
  Message::RemoveListener(MsgType::CLOSE_UI, onCloseUI);
  if (LobbyOffers::ShowLoginReward()) {
    TimeManager::Add(kLoginRewardDelay, {this, &LobbyWindow::OfferLoginReward}, false, this);
    return;
  }
  if (RateModel::inst().ShowRate()) {
    if (!StoreReviewMgr::Instance().CanReview()) {
      WinTool::OpenWindow(WindowId::RATE);
      Message::AddListener(MsgType::CLOSE_UI, onCloseUI);
      return;
    }
    // The store's review does not end the pass, so a level may still be entered right after it.
    StoreReviewMgr::Instance().GoToCommnet();
  }
  if (autoEnter_ == AUTO_ENTER::NONE || !curThemeControl_) return;
  const LevelManager& progress = LevelManager::inst();
  const int selected = progress.GetSelectLevelId(progress.m_lastSelectWorld);
  // NEXT goes one past the selected level: with 12 selected it clicks 13, while any other request
  // clicks 12 again.
  curThemeControl_->ClickComPoint(autoEnter_ == AUTO_ENTER::NEXT ? selected + 1 : selected);
}

// Runs when the delay is over, so the network is checked at the time of the offer. Offline the
// player gets a tip, and the offer still counts as made for this run because ShowLoginReward has
// already marked it.
void LobbyWindow::OfferLoginReward() {
  Message::AddListener(MsgType::CLOSE_UI, {this, &LobbyWindow::OnCloseUI});
  if (GameUtil::IsNetworkReachability()) {
    WinTool::OpenWindow(WindowId::LOGIN_REWARD);
  } else {
    WinTool::ShowTips(CONFIG_CONSTANT().TXT_LB_Network_Connect_Error, kLobbyTipSeconds);
  }
}

void LobbyWindow::OnCloseUI(const Payload& payload) {
  const auto change = payload.TryAs<const MsgWindowsChange*>();
  // Only the closing of the rating window resumes the offers; other windows that close are
  // ignored.
  if (change && *change != nullptr && (*change)->windowId == WindowId::RATE) GotoNextPoint();
}

// The level is entered from the effect's callback, not at once. Taps on points are off from here
// until that callback runs. The point must have a parent, which is dereferenced to find the map
// that holds the effect.
void LobbyWindow::EnterGame(const Widget& point, int curLevel) {
  // A second tap during the effect would offer a level twice.
  isActiveClickPoint = false;
  const auto enter = [this, curLevel] {
    GameModel& model = GetGameModel();
    model.LobbyHeroIndex = curLevel;
    // Must come before EnterLevel, which is given the level as read back from the model.
    model.SetCurNormalLevel(curLevel);
    isActiveClickPoint = true;
    GameController::GetSingleton().EnterLevel(model.CurNormalLevel(), false);
  };
  Panel& map = *point.Parent();
  entryEffect_ = ParticleTool::PlayParticle(
      AssetCache::inst().InstantiatePrefab(AssetCache::PREFAB_EFF_LEVELPOINT), map,
      point.Box().Centre(), true, false, map.IndexOf(point), {this, enter});
}

void LobbyWindow::OnSettingClick() { WinTool::OpenWindow(WindowId::SETTING); }

void LobbyWindow::OnAddVitalityClick() { MsgExchangeItemAction::inst().Send(ItemType::VITALITY); }

void LobbyWindow::OnAddGemClick() { MsgExchangeItemAction::inst().Send(ItemType::GEM); }

void LobbyWindow::OnHeroSelectClick() { WinTool::OpenWindow(WindowId::HERO_SELECT); }

void LobbyWindow::OnAchievementClick() { WinTool::OpenWindow(WindowId::ACHIEVEMENT); }

void LobbyWindow::OnReturnMapClick() {
  // The level's entry window must not come up behind the clouds.
  if (entryEffect_) entryEffect_->Dispose();
  WinTool::ChangeWindow(WindowId::LOBBY, WindowId::SELECT_WORLD);
}

void LobbyWindow::OnBetClick() {
  AnalyticsTool::EventBuild(AnalyticsDefine::BET_BUTTON_CLICKED);
  WinTool::OpenWindow(WindowId::BET);
  // This window listens to the message itself and hides its top bar in onGameUIAction. The bar
  // stays hidden until a SHOW_LOBBY arrives.
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
  LoginRewardModel::inst().betRedPoint.Set(LoginRewardModel::GetTime());
  UpdateUI();
}

void LobbyWindow::OnDailyRewardClick() {
  WinTool::OpenWindow(WindowId::LOGIN_REWARD);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
  // Today's date has to be stored before UpdateUI compares it, or the red dot would stay until the
  // next refresh.
  LoginRewardModel::inst().dailyRewardRedPoint.Set(LoginRewardModel::GetTime());
  UpdateUI();
}

// Hiding is unconditional, but a request to show is dropped while the level entry window or a shop
// is open. The bar then waits for a later SHOW_LOBBY.
void LobbyWindow::onGameUIAction(MsgSubType action) {
  if (action == MsgSubType::HIDE_LOBBY) {
    ui_->topBar->visible = false;
  } else if (action == MsgSubType::SHOW_LOBBY && !WinTool::IsShowing(WindowId::ENTER_LEVEL) &&
             // Shops stack, and the one left on top shows counters of its own.
             !WinTool::HasWindowOpened(WindowId::EXCHANGE_ITEM)) {
    ui_->topBar->visible = true;
  }
}

// Called once on opening and again for each ACHIEVEMENT_COMPLATE message, since UpdateUI does not
// touch this dot.
void LobbyWindow::OnAchievementComplate() {
  ui_->btnAchieve->pic_redPoint->visible = AchievementManager::hasAchievementFinished();
}

}  // namespace quib
