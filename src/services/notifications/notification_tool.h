// Styled, repeating notifications. The game schedules its own through LocalPushManager.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/named_enum.h"
#include "outside/device_plugin.h"

namespace quib {

// The texts of a notification, as they travel to the plugin and back.
struct NotificationDateModel {
  static NotificationDateModel FromJson(const std::string& json);
  std::string ToJson() const;

  std::string TitleText, TitleSize, TitleColor;
  std::string ContentText, ContentSize, ContentColor;
  std::string ButtonText, ButtonSize, ButtonColor;
  std::string ImageName, EventType, EventValue;
};

struct NotificationData : NotificationDateModel {
  int Style = 0;
};

// Reports what becomes of the notifications to analytics.
class PluginCallBackListener final : public outside::Reminders::Listener {
 public:
  void OnSendRegistrationId(const std::string& json) override;
  void OnNotificationsReceived(const std::string& jsons) override;
  void OnNotificationClicked(const std::string& json) override;
};

// Only the hour and minute of a time count.
class NotificationTool {
 public:
  static NotificationTool& inst();

  void Initialize();
  void ScheduleNotification(int id, const engine::DateTime& time, const NotificationData& data);
  void ScheduleNotification(int id, int secondsFromNow, const NotificationData& data);
  void ScheduleNotificationRepeating(int id, const engine::DateTime& first, int intervalSeconds,
                                     const NotificationData& data, int limit);
  void ScheduleNotificationRepeatingByDay(int id, const engine::DateTime& time,
                                          const NotificationData& data);
  void CancelNotification(int id);
  void CancelAllNotification();

  // The notification that the player last tapped.
  std::optional<NotificationDateModel> clicked;

 private:
  PluginCallBackListener listener_;
};

NAMED_ENUM(NotificationType, RecoverVit = 1, GiftBag, Offline24Hours, GiftBag_boss);

// One kind of notification and how it looks.
struct Notification {
  // Gives the data the usual look.
  void Notify();
  // The data, with the type's name as its event.
  NotificationData GetUserData() const;

  engine::DateTime time;
  NotificationType type = NotificationType::GiftBag;
  NotificationData data;
};

}  // namespace quib
