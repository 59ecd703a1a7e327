/*
 * Ties each window id to its class, its kind and the UI package it belongs to. RegisterWindows
 * passes one group per package to InitWindowPackage, together with the binder for that package's
 * skin classes; the larger groups come from the helper functions above it. It also connects the
 * claim code to the hero window. It has to run before the first window is opened, because callers
 * such as PreloadWindow name a window by its id alone.
 */
#include "app/window_table.h"

#include "app/startup/preload_window.h"
#include "engine/core/engine.h"
#include "framework/window/window_table.h"
#include "skins/Common/CommonBinder.h"
#include "skins/Game/GameBinder.h"
#include "skins/Home/HomeBinder.h"
#include "skins/Lobby/LobbyBinder.h"
#include "skins/Preload/PreloadBinder.h"
#include "skins/Story/StoryBinder.h"
#include "skins/TransSrc/TransSrcBinder.h"
#include "ui/common/ads/native_ad_windows.h"
#include "ui/common/dialogs/achievement_tips_window.h"
#include "ui/common/dialogs/cloud_effect_window.h"
#include "ui/common/dialogs/dialog_window.h"
#include "ui/common/dialogs/hint_guide_window.h"
#include "ui/common/dialogs/loading_tip_window.h"
#include "ui/common/dialogs/tips_window.h"
#include "ui/common/entry/enter_level_window.h"
#include "ui/common/entry/star_lack_dialog_window.h"
#include "ui/common/shell/exit_window.h"
#include "ui/common/shell/feedback_windows.h"
#include "ui/common/shell/select_language_window.h"
#include "ui/common/shell/setting_window.h"
#include "ui/common/store/claim_links.h"
#include "ui/common/store/claim_reward_window.h"
#include "ui/common/store/exchange_store_window.h"
#include "ui/common/store/reward_ad_dialog_window.h"
#include "ui/level/flow/finding_star_window.h"
#include "ui/level/flow/load_game_window.h"
#include "ui/level/flow/pause_window.h"
#include "ui/level/guide/game_guide_window.h"
#include "ui/level/guide/tutorial_control_window.h"
#include "ui/level/hud/game_window.h"
#include "ui/level/result/complete_window.h"
#include "ui/level/result/failed_window.h"
#include "ui/level/result/first_reward_window.h"
#include "ui/level/result/game_reward_window.h"
#include "ui/level/result/revive_window.h"
#include "ui/level/story_window.h"
#include "ui/lobby/achievement_window.h"
#include "ui/lobby/ad_boss_reward_window.h"
#include "ui/lobby/bet_window.h"
#include "ui/lobby/box_reward_window.h"
#include "ui/lobby/hero_select_window.h"
#include "ui/lobby/home_window.h"
#include "ui/lobby/lobby_window.h"
#include "ui/lobby/login_reward_window.h"
#include "ui/lobby/select_world_window.h"

namespace quib::WinTool {
namespace {

// A type of its own for a single flag, because Singleton is looked up by type: a plain bool would
// be shared with any other code that asked for Singleton<bool>.
struct Registration {
  bool isRegistered = false;
};

// Windows of the Common package, which PreloadWindow loads before it opens HOME. None is a Screen.
// TIPS, DIALOG, EXCHANGE_ITEM and CLAIM_REWARD are of kind Several, the others are Popup. A new
// row belongs here only if its skin is in Common, since the whole list is registered under that
// package name.
std::vector<WindowInfo> CommonWindows() {
  return {
      Row<TipsWindow>(WindowId::TIPS, WindowKind::Several),
      Row<DialogWindow>(WindowId::DIALOG, WindowKind::Several),
      Row<CloudEffectWindow>(WindowId::CLOUD_EFFECT, WindowKind::Popup),
      Row<LoadingTipWindow>(WindowId::LOADING_TIP, WindowKind::Popup),
      Row<HintGuideWindow>(WindowId::HINT_GUIDE, WindowKind::Popup),
      Row<EnterLevelWindow>(WindowId::ENTER_LEVEL, WindowKind::Popup),
      Row<StarLackDialogWindow>(WindowId::StarLackDialog, WindowKind::Popup),
      Row<ExchangeStoreWindow>(WindowId::EXCHANGE_ITEM, WindowKind::Several),
      Row<ClaimRewardWindow>(WindowId::CLAIM_REWARD, WindowKind::Several),
      Row<RewardAdDialogWindow>(WindowId::REWARD_AD_DIALOG, WindowKind::Popup),
      Row<SettingWindow>(WindowId::SETTING, WindowKind::Popup),
      Row<SelectLanguageWindow>(WindowId::SELECT_LANGUAGE, WindowKind::Popup),
      Row<RateWindow>(WindowId::RATE, WindowKind::Popup),
      Row<EmailWindow>(WindowId::EMAIL, WindowKind::Popup),
      Row<ExitWindow>(WindowId::EXIT, WindowKind::Popup),
      Row<NativeBannerAdWindow>(WindowId::NATIVE_BANNER, WindowKind::Popup),
      Row<TempNativeFullWindow>(WindowId::FAKE_FULL, WindowKind::Popup),
      Row<AchievementTipsWindow>(WindowId::ACHIEVEMENT_TIPS, WindowKind::Popup),
  };
}

// LOBBY and SELECT_WORLD are the Screens of this package; the other rows are Popups. The id does
// not always echo the class: BoxRewardWindow is opened as ENTER_LEVEL_REWARD_BOX.
std::vector<WindowInfo> LobbyWindows() {
  return {
      Row<LobbyWindow>(WindowId::LOBBY, WindowKind::Screen),
      Row<SelectWorldWindow>(WindowId::SELECT_WORLD, WindowKind::Screen),
      Row<BoxRewardWindow>(WindowId::ENTER_LEVEL_REWARD_BOX, WindowKind::Popup),
      Row<LoginRewardWindow>(WindowId::LOGIN_REWARD, WindowKind::Popup),
      Row<BetWindow>(WindowId::BET, WindowKind::Popup),
      Row<ADBossRewardWindow>(WindowId::AD_BOSS_REWARD, WindowKind::Popup),
      Row<HeroSelectWindow>(WindowId::HERO_SELECT, WindowKind::Popup),
      Row<AchievementWindow>(WindowId::ACHIEVEMENT, WindowKind::Popup),
  };
}

// GAME and LOADGAME are Screens, and the rest are Popups. These rows depend on the Game package,
// so a dialog that must also work in the lobby is better placed among the Common rows.
std::vector<WindowInfo> GameWindows() {
  return {
      Row<GameWindow>(WindowId::GAME, WindowKind::Screen),
      Row<LoadGameWindow>(WindowId::LOADGAME, WindowKind::Screen),
      Row<CompleteWindow>(WindowId::COMPLETE, WindowKind::Popup),
      Row<FailedWindow>(WindowId::FAILED, WindowKind::Popup),
      Row<ReviveWindow>(WindowId::REVIVE, WindowKind::Popup),
      Row<FirstRewardWindow>(WindowId::FIRST_REWARD, WindowKind::Popup),
      Row<PauseWindow>(WindowId::PAUSE, WindowKind::Popup),
      Row<FindingStarWindow>(WindowId::FINDING_STAR, WindowKind::Popup),
      Row<GameGuideWindow>(WindowId::GAME_GUIDE, WindowKind::Popup),
      Row<TutorialControlWindow>(WindowId::TUTORIAL_CONTROL, WindowKind::Popup),
      Row<GameRewardWindow>(WindowId::GAME_REWARD, WindowKind::Popup),
  };
}

}  // namespace

void RegisterWindows() {
  // The flag is set before the work begins, so a call made during registration returns at once as
  // well. It also means that a registration cut short by an exception is not repeated by the next
  // call.
  if (std::exchange(Singleton<Registration>().isRegistered, true)) return;

  // PRELOAD has a package to itself: its window is the one that loads Common, so it is already on
  // screen before that package has been asked for.
  InitWindowPackage(&UI::Preload::PreloadBinder::BindAll, "Preload",
                    {Row<PreloadWindow>(WindowId::PRELOAD, WindowKind::Screen)});
  InitWindowPackage(&UI::Common::CommonBinder::BindAll, "Common", CommonWindows());
  InitWindowPackage(&UI::Home::HomeBinder::BindAll, "Home",
                    {Row<HomeWindow>(WindowId::HOME, WindowKind::Screen)});
  InitWindowPackage(&UI::Lobby::LobbyBinder::BindAll, "Lobby", LobbyWindows());
  InitWindowPackage(&UI::Story::StoryBinder::BindAll, "Story",
                    {Row<StoryWindow>(WindowId::STORY, WindowKind::Screen)});
  InitWindowPackage(&UI::Game::GameBinder::BindAll, "Game", GameWindows());
  // No windows, hence the empty list, but the skin classes still need binding. PreloadStart loads
  // this package with a path for the current language, and opens PRELOAD when that is done.
  InitWindowPackage(&UI::TransSrc::TransSrcBinder::BindAll, "TransSrc", {});

  // Claiming a reward can unlock a hero, but the claim code reaches the lobby's window through
  // this hook instead of naming its class. The lambda captures nothing, so it does not depend on
  // an open window.
  Singleton<ClaimLinks>().checkUnlockHero = [](int hero) {
    HeroSelectWindow::CheckUnlockHero(hero);
  };
}

}  // namespace quib::WinTool
