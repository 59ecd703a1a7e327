/*
 * Reads property texts as typed values through Find, so the first of several equal keys counts.
 */
#include "engine/tilemap/map_properties.h"

#include "engine/core/text.h"

namespace engine {

std::string MapProperties::Text(std::string_view key, std::string_view fallback) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(fallback);
}

float MapProperties::Float(std::string_view key, float fallback) const {
  const std::string* text = Find(key);
  // With a fallback of 5, an absent key gives 5 but the text "abc" gives 0.
  return text ? ParseFloat(*text).value_or(0) : fallback;
}

int MapProperties::Int(std::string_view key, int fallback) const {
  const std::string* text = Find(key);
  return text ? ParseInt(*text).value_or(0) : fallback;
}

bool MapProperties::Bool(std::string_view key, bool fallback) const {
  const std::string* text = Find(key);
  return text ? ParseBool(*text).value_or(false) : fallback;
}

}  // namespace engine
