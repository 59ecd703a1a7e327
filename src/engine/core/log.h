#pragma once

#include <exception>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(LogLevel, Info, Warning, Error, Exception);

// The current engine's log stream: Singleton<LogStream>(). Main thread only.
struct LogStream {
  Event<LogLevel, std::string_view> onLine;
  // A line that a listener logs is dropped, so that logging cannot recurse.
  bool writing = false;
};

// Without an engine the line goes to the standard error stream.
void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// Runs one callback of the game; an exception is logged as one and goes no further.
template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, error.what());
  }
}

}  // namespace engine
