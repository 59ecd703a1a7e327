/*
 * Decides when gifts, the login reward and the native banner appear in the lobby. CheckReward and
 * ShowLoginReward each use a flag outside this code to act once per run. CheckBanner is a
 * coroutine that polls every frame and ends only when its owner stops it.
 */
#include "ui/lobby/lobby_offers.h"

#include <algorithm>

#include "data/player/date_text.h"
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "framework/defs/game_define.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "services/ads/ad_tool.h"
#include "varnok/time_util.h"

namespace quib::LobbyOffers {
namespace {

// Both hours are included, so the evening runs from 19:00 to 20:59.
constexpr int kFirstEveningHour = 19;
constexpr int kLastEveningHour = 20;
constexpr int kBossDeathsForGift = 2;
constexpr int halfHourSeconds = 1800;
constexpr int kBossGiftExpirySeconds = 5 * halfHourSeconds;
constexpr int kLastLevelWithoutLoginOffer = 102;
constexpr float kBannerWaitSeconds = 1;

constexpr WindowId kWindowsOverBanner[] = {
    WindowId::ENTER_LEVEL,  WindowId::EXCHANGE_ITEM,          WindowId::CLAIM_REWARD,
    WindowId::CLOUD_EFFECT, WindowId::REWARD_AD_DIALOG,       WindowId::BET,
    WindowId::HERO_SELECT,  WindowId::ENTER_LEVEL_REWARD_BOX, WindowId::LOGIN_REWARD};

bool IsNeedHiddenBanner() {
  return std::any_of(std::begin(kWindowsOverBanner), std::end(kWindowsOverBanner),
                     WinTool::HasWindowOpened);
}

// Both ends are exclusive: an absence of more than 1800 and less than 9000 seconds counts, so 40
// minutes does and 3 hours does not. A quit date that cannot be parsed gives no gift.
bool IsBackForBossGift(const DateTime& now) {
  const auto quit = ParseDateTime(LoginRewardModel::inst().lastQuiteDate.Get());
  if (!quit) return false;
  const std::int64_t away = now.ToSeconds() - quit->ToSeconds();
  return away > halfHourSeconds && away < kBossGiftExpirySeconds;
}

}  // namespace

// The evening gift comes first and also clears the boss deaths, so the two gifts never open
// together. With two or more deaths the count is cleared even if the player came back too early or
// too late; with fewer it is kept.
void CheckReward() {
  LoginRewardModel& model = LoginRewardModel::inst();
  if (std::exchange(model.hasCheckReward, true)) return;

  const DateTime now = varnok::TimeUtil::LocalNow();
  const std::string today = LoginRewardModel::GetTime();
  const bool isEvening = now.hour >= kFirstEveningHour && now.hour <= kLastEveningHour;
  if (isEvening && model.pushRewardDate_daily.Get() != today) {
    WinTool::OpenWindow(WindowId::GAME_REWARD, {GameRewardType::daily});
    model.pushRewardDate_daily.Set(today);
  } else if (model.lastdayBossDeathCount.Get() < kBossDeathsForGift) {
    return;
  } else if (IsBackForBossGift(now)) {
    WinTool::OpenWindow(WindowId::GAME_REWARD, {GameRewardType::boss});
  }
  model.lastdayBossDeathCount.Set(0);
}

// The exchange must stay last: it marks the offer as made, and short-circuiting keeps that from
// happening while another condition fails.
bool ShowLoginReward() {
  return LevelManager::inst().GetLastUnCompleteLevelId() > kLastLevelWithoutLoginOffer &&
         !LoginRewardModel::inst().IsTodayReward() &&
         !std::exchange(GameDefine::Switches().IsPoppuLoginReward, true);
}

Routine CheckBanner() {
  co_await Seconds{kBannerWaitSeconds};
  for (bool bannerIsShowed = false;; co_await NextFrame{}) {
    if (IsNeedHiddenBanner()) {
      WinTool::CloseWindow(WindowId::NATIVE_BANNER);
      bannerIsShowed = false;
      continue;
    }
    while (!AdTool::inst().IsNativeBannerAvaiable()) co_await NextFrame{};
    // Asked again because the wait for an ad may have lasted many frames, in which a window may
    // have opened.
    if (!bannerIsShowed && !IsNeedHiddenBanner()) {
      WinTool::OpenWindow(WindowId::NATIVE_BANNER);
      bannerIsShowed = true;
    }
  }
}

}  // namespace quib::LobbyOffers
