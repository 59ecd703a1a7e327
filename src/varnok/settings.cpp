/*
 * Looks settings up by key in one table that an engine singleton holds, so an override shows in
 * later lookups.
 */
#include "varnok/settings.h"

#include "engine/resources/resources.h"

namespace varnok {
namespace {

constexpr std::string_view kFile = "settings.json";

struct Settings {
  // When ReadJson yields nothing, the table starts as a default Value.
  engine::Value table =
      engine::Singleton<engine::Resources>().ReadJson(kFile).value_or(engine::Value());
};

}  // namespace

const std::string& Setting(std::string_view key) {
  const engine::Value* value = engine::Singleton<Settings>().table.Find(key);
  if (!value) throw engine::MissingObject("setting \"" + std::string(key) + "\"");
  return value->AsText();
}

void OverrideSetting(std::string_view key, std::string_view value) {
  engine::Singleton<Settings>().table.Set(key, value);
}

}  // namespace varnok
