/*
 * Reports the facts of the device once per installation: a stored flag gates the report, and the
 * facts are gathered only while that flag is still unset.
 */
#include "services/sdk/device_report.h"

#include "engine/core/engine.h"
#include "engine/host/settings.h"
#include "framework/save/prefs_key.h"
#include "framework/save/prefs_manager.h"
#include "varnok/device_info.h"

namespace quib::AnalyticsTool {

void CheckSendDeviceInfo() {
  PrefsManager& prefs = PrefsManager::inst();
  if (prefs.GetBool(PrefsKey::IS_SEND_DEVICE_INFO)) return;
  prefs.SetBool(PrefsKey::IS_SEND_DEVICE_INFO, true);
  EventBuild(AnalyticsDefine::DEVICE_INFO, GetDeviceInfo());
}

// The library's report, with the game's version added and one key named differently.
AnalyticsParams& GetDeviceInfo() {
  AnalyticsParams& params = GetTempDic();
  for (const auto& [key, value] : varnok::UtilityHttp::DeviceFacts()) {
    // The version goes in just ahead of "Platform", so a report without that key carries no
    // version either.
    if (key == "Platform") params.Add("version", engine::Singleton<engine::Settings>().version);
    params.Add(key == "Language" ? "systemLanguage" : key, value);
  }
  return params;
}

}  // namespace quib::AnalyticsTool
