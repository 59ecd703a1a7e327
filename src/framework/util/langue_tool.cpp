#include "framework/util/langue_tool.h"

#include "engine/core/engine.h"
#include "engine/host/device.h"

namespace quib::LangueTool {

std::string GetSystemDefaultLangue() {
  // The codes name files and are stored in preferences, so the odd ones stay.
  constexpr std::pair<const char*, const char*> kCodes[] = {
      {"French", "fr"},     {"German", "de"},  {"Japanese", "jp"}, {"Korean", "kp"},
      {"Portuguese", "pt"}, {"Russian", "ru"}, {"Spanish", "sp"}};
  for (const auto& [language, code] : kCodes) {
    if (engine::Singleton<engine::Device>().language == language) return code;
  }
  return "en_US";
}

}  // namespace quib::LangueTool
