/*
 * Keeps the state of the rating prompt in saved values and opens store pages. Wins of normal
 * levels arrive as a message and count only once the wait after a prompt is over. ShowRate reads
 * that count and, when it agrees to a prompt, restarts both the wait and the count.
 */
#include "data/player/rate_model.h"

#include "data/saturate.h"
#include "engine/core/text.h"
#include "engine/host/device.h"
#include "engine/host/settings.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/core/time_tool.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"
#include "varnok/settings.h"
#include "varnok/string_utils.h"

namespace quib {
namespace {

using varnok::StringUtils::ReplaceAll;

constexpr int kWaitingDays = 3;
// How long the answer to a tap on the sibling game stays.
constexpr float kSiblingTipSeconds = 2.5f;

void OpenStorePage(std::string_view link, const std::string& event, const std::string& source) {
  // Trimmed first, so that blanks around the link are dropped instead of becoming "%20".
  OpenLink(ReplaceAll(Trim(link), " ", "%20"));
  AnalyticsTool::EventBuild(event, {{AnalyticsDefine::SOURCE, source}});
}

}  // namespace

RateModel::RateModel() {
  Message::AddListener(MsgType::PASS_NORMAL_LEVEL, {this, &RateModel::OnCompleteLevel});
}

void RateModel::UnlockRate(int levelId) {
  // This goes one way: a lower level won later does not take the unlock back.
  if (levelId >= GameDefine::APP_RATE_UNLOCK_PARAMT) IsUnlockRate.Set(true);
}

bool RateModel::ShowRate() {
  if (!IsUnlockRate.Get() || IsRated.Get()) return false;
  if (LastRateTime.Get() != 0 && !(IsDifferentWeek() && IsWeekCompleteAvailable())) return false;
  LastRateTime.Set(TimeTool::GetUtcSecond());
  CurWeekCompleteLevel.Set(0);
  return true;
}

bool RateModel::IsDifferentWeek() const {
  const int64_t prompted = LastRateTime.Get();
  // Without the test for 0, "never asked" would read as a prompt in 1970 and the wait as long
  // over. The division drops the started day: 71 hours give 2, which is still too few.
  return prompted != 0 &&
         (WallClock().UtcSeconds() - prompted) / TimeTool::DAY_SECOND >= kWaitingDays;
}

bool RateModel::IsWeekCompleteAvailable() const {
  return CurWeekCompleteLevel.Get() >= GameDefine::APP_RATE_WEEK_PARAMT;
}

void RateModel::GotoRate(const std::string& source) const {
  OpenStorePage(
      ReplaceAll(varnok::Setting("storePageLink"), "{0}", Singleton<Settings>().identifier),
      "GotoRate", source);
}

// A browser can take a while to come up, and a sibling without a page yet opens none: either way
// the player is told what the tap did.
void RateModel::GotoSuperQuib2(const std::string& source) const {
  const std::string_view link = Trim(varnok::Setting("siblingStorePageLink"));
  if (link.empty()) {
    AnalyticsTool::EventBuild("GotoSuperQuib2", {{AnalyticsDefine::SOURCE, source}});
    WinTool::ShowTips("LB_SuperQuib2_Soon", kSiblingTipSeconds);
    return;
  }
  OpenStorePage(link, "GotoSuperQuib2", source);
  WinTool::ShowTips("LB_SuperQuib2_Opening", kSiblingTipSeconds);
}

void RateModel::OnCompleteLevel() {
  // Wins during the wait, or before the first prompt, are dropped. Prompted on Monday noon, the
  // player can win all of Tuesday and nothing counts; from Thursday noon each win adds one.
  if (IsDifferentWeek()) CurWeekCompleteLevel.Set(SaturatingAdd(CurWeekCompleteLevel.Get(), 1));
}

}  // namespace quib
