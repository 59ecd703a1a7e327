#pragma once

#include "services/notifications/local_push_manager.h"

namespace quib {

// Schedules through the device's alarm plugin.
class AndroidNotification final : public INotification {
 public:
  void Register(int id, const std::string& name, const std::string& title,
                const std::string& content, const engine::DateTime& trigger, bool repeat) override;
  void Unregister(int id) override;
  void ClearAll() override;
};

}  // namespace quib
