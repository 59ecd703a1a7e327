#pragma once

#include <optional>
#include <string>

#include "engine/core/value.h"
#include "outside/device_plugin.h"

namespace outside {

// Keeps the pending notifications as a list in alarms.json in the data folder. Nothing delivers
// them, so a listener hears only that a reminder was scheduled.
//
//   {"id": 2, "title": "...", "content": "...", "seconds": 60, "due": <UTC seconds>,
//    "repeat": false, "opens": "..."}
class AlarmFile final : public Alarms, public Reminders {
 public:
  static constexpr const char* kFile = "alarms.json";

  void Register(const std::string& opens, int id, const std::string& title,
                const std::string& content, int seconds, bool repeat) override;
  void Unregister(int id) override;

  void Initialize() override { Replace(std::nullopt, {}); }
  void SetCallback(Listener* listener) override { listener_ = listener; }
  void ScheduleNotificationRepeating(int id, const std::string& time, int intervalMinutes,
                                     int style, const std::string& json, int limit) override;
  void CancelNotification(int id) override { Replace(id, {}); }
  void CancelAllNotification() override { Unregister(kEveryId); }

 private:
  // Rewrites the file without the entry of that id and those that are over, and with `entry`.
  static void Replace(std::optional<int> id, engine::Value entry);

  Listener* listener_ = nullptr;
};

}  // namespace outside
