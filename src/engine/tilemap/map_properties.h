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
};

}  // namespace engine
