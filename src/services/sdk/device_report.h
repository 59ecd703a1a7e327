#pragma once

#include "framework/analytics/analytics_tool.h"

namespace quib::AnalyticsTool {

// Sends "Device_Info" once an installation. It counts as sent even when the service dropped it.
void CheckSendDeviceInfo();
// The shared table, filled with the facts of this device.
AnalyticsParams& GetDeviceInfo();

}  // namespace quib::AnalyticsTool
