#include "services/notifications/android_notification.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "outside/device_plugin.h"
#include "outside/providers.h"
#include "varnok/text_util.h"
#include "varnok/time_util.h"

namespace quib {

void AndroidNotification::Register(int id, const std::string& name, const std::string& title,
                                   const std::string& content, const engine::DateTime& trigger,
                                   bool repeat) {
  engine::LogInfo(varnok::TextUtil::Format(
      "AndroidNotification:id:{0},name:{1},title:{2},content:{3},time:{4}", id, name, title,
      content, varnok::TimeUtil::FormatDateTime(trigger)));
  const auto seconds = static_cast<int>(trigger.ToSeconds() - engine::WallClock().LocalSeconds());
  outside::TheAlarms().Register("com.varnok.utils.activity.SplashActivity", id, title, content,
                                seconds, repeat);
}

void AndroidNotification::Unregister(int id) { outside::TheAlarms().Unregister(id); }

void AndroidNotification::ClearAll() { Unregister(outside::Alarms::kEveryId); }

}  // namespace quib
