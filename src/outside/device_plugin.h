#pragma once

#include <string>
#include <string_view>

namespace outside {

// Schedules notifications for the time when the game is not running. Failures are not reported.
class Alarms {
 public:
  static constexpr int kEveryId = 0;

  virtual ~Alarms() = default;

  // Replaces an alarm of the same id. `opens` names what a tap on the notification starts; a
  // repeating alarm comes again every day.
  virtual void Register(const std::string& opens, int id, const std::string& title,
                        const std::string& content, int seconds, bool repeat) = 0;
  virtual void Unregister(int id) = 0;
};

// The richer kind of notification: styled, repeating, and reporting back.
class Reminders {
 public:
  // Each is given the JSON text that was scheduled; received ones come joined by '|'.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnSendRegistrationId(const std::string& json) = 0;
    virtual void OnNotificationsReceived(const std::string& jsons) = 0;
    virtual void OnNotificationClicked(const std::string& json) = 0;
  };

  virtual ~Reminders() = default;

  virtual void Initialize() = 0;
  virtual void SetCallback(Listener* listener) = 0;
  // First at the local time "hour:minute"; a limit of -1 means for ever.
  virtual void ScheduleNotificationRepeating(int id, const std::string& time, int intervalMinutes,
                                             int style, const std::string& json, int limit) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotification() = 0;
};

// A short note for developers. Here it is a line of the log.
void LogToast(std::string_view message);

}  // namespace outside
