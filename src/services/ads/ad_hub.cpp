/*
 * Reports the stages of an ad to analytics and counts clicks by unit and day. Load and Show note a
 * start time and a source under the unit id, and OnLoadError, OnShow and OnClick look them up
 * again, so the matching call has to come first for the report to carry them. Close and video
 * events are queued for the main thread, while the rest runs on the caller's. Click counts live in
 * the preferences under a key that contains the date.
 */
#include "services/ads/ad_hub.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/host/preferences.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/core/loom.h"
#include "framework/messages/message.h"
#include "framework/util/game_util.h"
#include "varnok/collections_extension.h"
#include "varnok/core_extension.h"
#include "varnok/json_utils.h"
#include "varnok/time_util.h"

namespace varnok::ad {
namespace {

namespace AnalyticsDefine = quib::AnalyticsDefine;
using CollectionsExtension::TryGet;
using quib::Loom;

constexpr std::int64_t kNoLoadTime = -1;

std::string TodaysClickKey() {
  return Common::BASE_KEY_CLICK + quib::GameUtil::Time::GetNowDateStr();
}

}  // namespace

Common& Common::instance() { return engine::Singleton<Common>(); }

// The key has to be set first, as LoadClickData reads the preferences under it.
Common::Common() : KEY_CLICK_DIC(TodaysClickKey()) { LoadClickData(); }

void Common::Load(const std::string& unitId, const std::string& source) {
  CollectAdData(AnalyticsDefine::AD_REQUEST, unitId, "", kNoLoadTime, source);
  SetStartTime(unitId);
  SetLoadSource(unitId, source);
}

void Common::OnLoadError(const std::string& unitId, const std::string& message) {
  CollectAdData(AnalyticsDefine::AD_RESPONSE, unitId, message, GetLoadTime(unitId),
                GetLoadSource(unitId));
}

void Common::Show(const std::string& unitId, const std::string& source) {
  CollectAdData(AnalyticsDefine::AD_REQUIRE, unitId, "", kNoLoadTime, source);
  SetShowSource(unitId, source);
  // Load and Show share one start time per unit, so the later call restarts the clock that
  // OnLoadError reads.
  SetStartTime(unitId);
}

void Common::OnShow(const std::string& unitId) {
  CollectAdData(AnalyticsDefine::AD_SHOW, unitId, "", kNoLoadTime, GetShowSource(unitId));
}

void Common::OnClick(const std::string& unitId) {
  CollectAdData(AnalyticsDefine::AD_CLICK, unitId, "", kNoLoadTime, GetShowSource(unitId));
  AddClickCnt(unitId);
}

void Common::CollectAdData(std::string_view event, const std::string& unit,
                           const std::string& reason, std::int64_t loadMs,
                           const std::string& source) {
  engine::LogInfo(TextUtil::Format("Varnok AD {0} unit:{1} reason:{2} loadTime:{3} source:{4}",
                                   event, unit, reason, loadMs, source));
  auto& params = quib::AnalyticsTool::GetTempDic();
  params.Add(AnalyticsDefine::AD_UNIT, unit);
  // An empty source is reported as the text "null".
  params.Add(AnalyticsDefine::SOURCE, source.empty() ? "null" : source);
  if (event == AnalyticsDefine::AD_REQUEST || event == AnalyticsDefine::AD_RESPONSE) {
    // The cast comes before the division to keep the fraction: 1500 ms becomes 1.5 seconds.
    params.Add(AnalyticsDefine::AD_LOAD_TIME, static_cast<float>(loadMs) / 1000);
    params.Add(AnalyticsDefine::AD_MSG, reason);
  }
  quib::AnalyticsTool::EventBuild(event, params);
}

void Common::OnClose(const std::string& /*unitId*/, bool isRewarded, FlagCallback onRewarded,
                     Callback onClose) {
  Loom::Current().QueueOnMainThread(
      [isRewarded, onRewarded = std::move(onRewarded), onClose = std::move(onClose)] {
        // This is called without a reward too, with false, and before onClose, so the outcome is
        // known by the time the close is handled.
        if (onRewarded) onRewarded(isRewarded);
        if (onClose) onClose();
      });
}

void Common::OnVideoStateChange(bool /*available*/) {
  // The message carries no state, so receivers learn only that something changed.
  Loom::Current().QueueOnMainThread([] { quib::Message::Send(quib::MsgType::ADS_STATE_CHANGE); });
}

void Common::OnVideoWatch(bool isPlaying) {
  Loom::Current().QueueOnMainThread(
      [isPlaying] { quib::Message::Send(quib::MsgType::ADS_WATCH_CHANGE, isPlaying); });
}

void Common::SetStartTime(const std::string& key) {
  loadTimeDic[key] = TimeUtil::GetMillisecondsByUtcNow();
}

std::int64_t Common::GetLoadTime(const std::string& key) const {
  const std::int64_t now = TimeUtil::GetMillisecondsByUtcNow();
  // The fallback is the present moment, so a unit that was never started gives 0.
  return now - TryGet(loadTimeDic, key, now);
}

void Common::SetLoadSource(const std::string& key, const std::string& source) {
  loadSource[key] = source;
}
std::string Common::GetLoadSource(const std::string& key) const { return TryGet(loadSource, key); }

void Common::SetShowSource(const std::string& key, const std::string& source) {
  showSource[key] = source;
}
std::string Common::GetShowSource(const std::string& key) const { return TryGet(showSource, key); }

void Common::LoadClickData() {
  clickDic.clear();
  const auto table =
      JsonUtils::ParseOrNull(engine::Singleton<engine::Preferences>().GetString(KEY_CLICK_DIC));
  // Anything but a table leaves the day's counts empty.
  if (!table.IsTable()) return;
  for (const auto& [unit, count] : table.Members()) clickDic[unit] = JsonUtils::TextOf(count);
}

void Common::SaveClickData() const {
  engine::Singleton<engine::Preferences>().SetString(
      KEY_CLICK_DIC, JsonUtils::ConvertDic2Json({clickDic.begin(), clickDic.end()}));
}

int Common::GetClickCnt(const std::string& key) const {
  // Counts are kept as text, and a unit without clicks reads as "0".
  return CoreExtension::ToInt32(TryGet(clickDic, key, "0"));
}

void Common::AddClickCnt(const std::string& key) {
  // The game may run past midnight. The first click of a new day moves to that day's key and
  // empties the counts, so a unit with 4 clicks yesterday is stored as "1", while the old counts
  // stay under their own key.
  if (std::string today = TodaysClickKey(); today != KEY_CLICK_DIC) {
    KEY_CLICK_DIC = std::move(today);
    clickDic.clear();
  }
  clickDic[key] = std::to_string(GetClickCnt(key) + 1);
  SaveClickData();
}

}  // namespace varnok::ad
