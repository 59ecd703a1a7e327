#pragma once

#include <memory>
#include <string>

#include "engine/core/clock.h"

namespace quib {

// The id of a notification at the device.
enum class PushType { RecoverVit = 1, GiftBag = 2, Offline24Hours = 3, GiftBag_boss = 4 };

// Where notifications are scheduled. A trigger is a reading of the local clock.
class INotification {
 public:
  virtual ~INotification() = default;

  virtual void Register(int id, const std::string& name, const std::string& title,
                        const std::string& content, const engine::DateTime& trigger,
                        bool repeat) = 0;
  virtual void Unregister(int id) = 0;
  virtual void ClearAll() = 0;
};

// Schedules the reminders that call the player back.
class LocalPushManager {
 public:
  static LocalPushManager& Instance();
  LocalPushManager();

  // At quit: the daily gift, the come-back reminder, and on the day's first round also the boss
  // gift or else the vitality reminder.
  void RegistGameNotify();

  // An empty title stands for the product's name. Throws std::invalid_argument for an empty text.
  void Register(int id, const std::string& content, const engine::DateTime& trigger, bool repeat,
                const std::string& title = "");
  void Register(PushType type, const std::string& content, const engine::DateTime& trigger,
                bool repeat, const std::string& title = "");
  // In place of an earlier one of that type, with the language table's texts of that index.
  void Register(float seconds, PushType type, int textIndex);

  void Unregister(int id) { notification_->Unregister(id); }
  void Unregister(PushType type) { Unregister(static_cast<int>(type)); }
  void ClearAll() { notification_->ClearAll(); }

 private:
  static std::unique_ptr<INotification> CreateObj();

  std::unique_ptr<INotification> notification_;
};

}  // namespace quib
