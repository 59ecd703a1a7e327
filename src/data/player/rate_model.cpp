#include "data/player/rate_model.h"

#include "data/saturate.h"
#include "engine/core/text.h"
#include "engine/host/device.h"
#include "engine/host/settings.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/core/time_tool.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "varnok/settings.h"
#include "varnok/string_utils.h"

namespace quib {
namespace {

using varnok::StringUtils::ReplaceAll;

constexpr int kWaitingDays = 3;

void OpenStorePage(std::string_view link, const std::string& event, const std::string& source) {
  OpenLink(ReplaceAll(Trim(link), " ", "%20"));
  AnalyticsTool::EventBuild(event, {{AnalyticsDefine::SOURCE, source}});
}

}  // namespace

RateModel::RateModel() {
  Message::AddListener(MsgType::PASS_NORMAL_LEVEL, {this, &RateModel::OnCompleteLevel});
}

void RateModel::UnlockRate(int levelId) {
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

void RateModel::GotoSuperQuib2(const std::string& source) const {
  OpenStorePage(varnok::Setting("siblingStorePageLink"), "GotoSuperQuib2", source);
}

void RateModel::OnCompleteLevel() {
  if (IsDifferentWeek()) CurWeekCompleteLevel.Set(SaturatingAdd(CurWeekCompleteLevel.Get(), 1));
}

}  // namespace quib
