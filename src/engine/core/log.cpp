/*
 * Hands a log line to the engine's listeners, or to standard error when no engine exists.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

#include "engine/core/engine.h"

namespace engine {

void Log(LogLevel level, std::string_view text) {
  if (!Engine::Exists()) {
    std::fprintf(stderr, "%s: %s\n", EnumName(level).c_str(), std::string(text).c_str());
    return;
  }
  auto& stream = Singleton<LogStream>();
  if (std::exchange(stream.writing, true)) return;
  // A listener's exception is logged while `writing` is still set, so that second line is dropped.
  Guarded([&] { stream.onLine(level, text); });
  stream.writing = false;
}

}  // namespace engine
