#pragma once

#include <string>

#include "varnok/json_utils.h"

namespace varnok::UtilityHttp {

// The facts of this device and its screen, in the order of the device reports.
TextPairs DeviceFacts();

// Of the display: "1920 x 1080 @ 60Hz".
std::string ResolutionText();

// The facts as a JSON object, which is also logged.
std::string GetDeviceInfo();

}  // namespace varnok::UtilityHttp
