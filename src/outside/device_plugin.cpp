/*
 * Writes a developer's note to the log, marked as a toast.
 */
#include "outside/device_plugin.h"

#include "engine/core/log.h"

namespace outside {

void LogToast(std::string_view message) { engine::LogInfo("Toast: " + std::string(message)); }

}  // namespace outside
