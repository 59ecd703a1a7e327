#include "services/notifications/notification_tool.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "framework/analytics/analytics_tool.h"
#include "outside/providers.h"
#include "varnok/json_utils.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

using engine::DateTime;
using outside::TheReminders;
using Model = NotificationDateModel;
using TextField = std::pair<const char*, std::string Model::*>;
namespace TimeUtil = varnok::TimeUtil;

constexpr int kForEver = -1;

constexpr std::array kTextFields{
    TextField{"TitleText", &Model::TitleText},     TextField{"TitleSize", &Model::TitleSize},
    TextField{"TitleColor", &Model::TitleColor},   TextField{"ContentText", &Model::ContentText},
    TextField{"ContentSize", &Model::ContentSize}, TextField{"ContentColor", &Model::ContentColor},
    TextField{"ButtonText", &Model::ButtonText},   TextField{"ButtonSize", &Model::ButtonSize},
    TextField{"ButtonColor", &Model::ButtonColor}, TextField{"ImageName", &Model::ImageName},
    TextField{"EventType", &Model::EventType},     TextField{"EventValue", &Model::EventValue},
};

void Report(std::string_view event, const Model& notification) {
  AnalyticsTool::EventBuild(event, {{AnalyticsDefine::SOURCE, notification.EventType}});
}

}  // namespace

Model Model::FromJson(const std::string& json) {
  const engine::Value table = engine::Value::Parse(json);
  Model model;
  for (const auto& [name, field] : kTextFields)
    model.*field = varnok::JsonUtils::TextOf(table[name]);
  return model;
}

std::string Model::ToJson() const {
  varnok::TextPairs pairs;
  for (const auto& [name, field] : kTextFields) pairs.emplace_back(name, this->*field);
  return varnok::JsonUtils::ConvertDic2Json(pairs);
}

void PluginCallBackListener::OnSendRegistrationId(const std::string& json) {
  Report(AnalyticsDefine::NOTIFICATION_SCHEDULE, Model::FromJson(json));
}

void PluginCallBackListener::OnNotificationsReceived(const std::string& jsons) {
  for (const std::string_view json : engine::Split(jsons, '|')) {
    if (json.empty()) continue;
    Report(AnalyticsDefine::NOTIFICATION_RECEIVE, Model::FromJson(std::string(json)));
  }
}

void PluginCallBackListener::OnNotificationClicked(const std::string& json) {
  Report(AnalyticsDefine::NOTIFICATION_CLICK,
         NotificationTool::inst().clicked.emplace(Model::FromJson(json)));
}

NotificationTool& NotificationTool::inst() { return engine::Singleton<NotificationTool>(); }

void NotificationTool::Initialize() {
  TheReminders().Initialize();
  TheReminders().SetCallback(&listener_);
}

void NotificationTool::ScheduleNotification(int id, const DateTime& time,
                                            const NotificationData& data) {
  ScheduleNotificationRepeating(id, time, TimeUtil::TOTAL_HOUR_SECOND, data, 1);
}

void NotificationTool::ScheduleNotification(int id, int secondsFromNow,
                                            const NotificationData& data) {
  ScheduleNotification(
      id, DateTime::FromSeconds(engine::WallClock().LocalSeconds() + secondsFromNow), data);
}

void NotificationTool::ScheduleNotificationRepeating(int id, const DateTime& first,
                                                     int intervalSeconds,
                                                     const NotificationData& data, int limit) {
  TheReminders().ScheduleNotificationRepeating(
      id, varnok::TextUtil::Format("{0}:{1}", first.hour, first.minute),
      intervalSeconds / TimeUtil::TOTAL_MINUTE_SECOND, data.Style, data.ToJson(), limit);
}

void NotificationTool::ScheduleNotificationRepeatingByDay(int id, const DateTime& time,
                                                          const NotificationData& data) {
  ScheduleNotificationRepeating(id, time, TimeUtil::TOTAL_DAY_SECOND, data, kForEver);
}

void NotificationTool::CancelNotification(int id) { TheReminders().CancelNotification(id); }

void NotificationTool::CancelAllNotification() { TheReminders().CancelAllNotification(); }

void Notification::Notify() {
  data.Style = 0;
  data.TitleColor = "#ffe400";
  data.ContentColor = data.ButtonColor = "#ffffff";
  data.TitleSize = "20";
  data.ContentSize = "16";
  data.ButtonSize = "15";
  data.ButtonText = data.EventValue = "";
}

NotificationData Notification::GetUserData() const {
  NotificationData copy = data;
  copy.EventType = engine::EnumName(type);
  return copy;
}

}  // namespace quib
