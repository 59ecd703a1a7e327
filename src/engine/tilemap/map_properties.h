#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MapProperty {
  std::string key;
  std::string value;
};

// The custom properties of a map or of something in it, in the order written.
struct MapProperties : std::vector<MapProperty> {
  using vector::vector;

  // Null when there is no such key.
  const std::string* Find(std::string_view key) const {
    for (const MapProperty& property : *this) {
      if (property.key == key) return &property.value;
    }
    return nullptr;
  }

  // The fallback stands for an absent key. A text that does not parse reads as 0 or false.
  std::string Text(std::string_view key, std::string_view fallback = "") const;
  float Float(std::string_view key, float fallback = 0) const;
  int Int(std::string_view key, int fallback = 0) const;
  bool Bool(std::string_view key, bool fallback = false) const;
};

}  // namespace engine
