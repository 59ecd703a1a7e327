// Builds analytics events. Every parameter is sent as its text.
//
//   AnalyticsTool::EventBuild(AnalyticsDefine::LEVEL_START, {{AnalyticsDefine::LEVEL, levelId}});
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/analytics/analytics_define.h"
#include "varnok/text_util.h"

namespace quib {

// An event's parameters, in the order they were given.
class AnalyticsParams {
 public:
  using Entry = std::pair<std::string, std::string>;

  AnalyticsParams() = default;
  AnalyticsParams(std::initializer_list<std::pair<std::string_view, varnok::TextValue>> entries);

  // A key that is already there gets the new value.
  AnalyticsParams& Add(std::string_view key, const varnok::TextValue& value);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Where built events go: Singleton<AnalyticsSink>(). The application leads them on to the service.
struct AnalyticsSink {
  engine::Event<const std::string&, const AnalyticsParams&> onEvent;
};

namespace AnalyticsTool {

// The one shared table, emptied: fill it and hand it straight to EventBuild.
AnalyticsParams& GetTempDic();
void EventBuild(std::string_view eventName, const AnalyticsParams& params = {});

}  // namespace AnalyticsTool
}  // namespace quib
