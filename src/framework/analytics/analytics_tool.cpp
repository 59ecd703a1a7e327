/*
 * Collects an event's parameters as text in a small list and passes its name and list to the
 * listeners of the AnalyticsSink singleton.
 */
#include "framework/analytics/analytics_tool.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace quib {
namespace {

struct SharedParams {
  AnalyticsParams tempDictionary;
};

}  // namespace

AnalyticsParams::AnalyticsParams(
    std::initializer_list<std::pair<std::string_view, varnok::TextValue>> entries) {
  for (const auto& [key, value] : entries) Add(key, value);
}

AnalyticsParams& AnalyticsParams::Add(std::string_view key, const varnok::TextValue& value) {
  // A linear search that keeps the order of first adding: id 1, level 2, id 3 leaves id 3, level
  // 2.
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  (found != entries_.end() ? *found : entries_.emplace_back(key, "")).second = value.ToString();
  return *this;
}

// Each call empties the same object, so a reference from an earlier call loses its entries too.
AnalyticsParams& AnalyticsTool::GetTempDic() {
  return engine::Singleton<SharedParams>().tempDictionary = {};
}

void AnalyticsTool::EventBuild(std::string_view eventName, const AnalyticsParams& params) {
  engine::Singleton<AnalyticsSink>().onEvent(std::string(eventName), params);
}

}  // namespace quib
