#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "varnok/text_util.h"

namespace engine {
class Object;
}

// Logging for development. It does nothing, and costs nothing, unless the build is configured
// with -DENABLE_LOG=ON.
namespace varnok::LogUtil {

#ifdef ENABLE_LOG
inline constexpr bool kEnabled = true;
#else
inline constexpr bool kEnabled = false;
#endif

template <typename... Values>
void Write(engine::LogLevel level, std::string_view format, const Values&... args) {
  if constexpr (kEnabled) engine::Log(level, TextUtil::Format(format, args...));
}

inline void Log(std::string_view message) { Write(engine::LogLevel::Info, "{0}", message); }
inline void LogWarning(std::string_view message) {
  Write(engine::LogLevel::Warning, "{0}", message);
}
inline void LogError(std::string_view message) { Write(engine::LogLevel::Error, "{0}", message); }
inline void LogException(const std::exception& exception) {
  Write(engine::LogLevel::Exception, "{0}", exception.what());
}

void LogFormat(std::string_view format, const auto&... args) {
  Write(engine::LogLevel::Info, format, args...);
}
void LogWarningFormat(std::string_view format, const auto&... args) {
  Write(engine::LogLevel::Warning, format, args...);
}
// The line starts with the name of the object it is about.
template <std::same_as<engine::Object> Context>
void LogWarningFormat(const Context& context, std::string_view format, const auto&... args) {
  if constexpr (kEnabled)
    LogWarningFormat("[{0}] {1}", context.name, TextUtil::Format(format, args...));
}
void LogErrorFormat(std::string_view format, const auto&... args) {
  Write(engine::LogLevel::Error, format, args...);
}

// A long text under a header with the time and the channel, as log entries of 45 lines each.
std::vector<std::string> ComposeChunks(std::string_view channel, std::string_view content);
inline void Log(std::string_view channel, std::string_view content) {
  if constexpr (kEnabled) {
    for (const std::string& chunk : ComposeChunks(channel, content)) Log(chunk);
  }
}

}  // namespace varnok::LogUtil
