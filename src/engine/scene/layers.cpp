/*
 * Loads the layer names into an array indexed by number and searches it by name.
 */
#include "engine/scene/layers.h"

#include "engine/resources/resources.h"

namespace engine {

LayerNames::LayerNames() {
  const Value table = Singleton<Resources>().ReadJson("layers.json").value_or(Value{});
  for (const auto& [name, number] : table.Members()) {
    if (number.AsInt() < 0 || number.AsInt() >= kLayerCount) number.Fail("no such layer");
    names_[number.AsInt()] = name;
  }
}

std::optional<Layer> LayerNames::Find(std::string_view name) const {
  for (int index = 0; index < kLayerCount; ++index) {
    // Unnamed layers hold an empty string, which an empty name would otherwise match.
    if (!name.empty() && names_[index] == name) return index;
  }
  return std::nullopt;
}

}  // namespace engine
