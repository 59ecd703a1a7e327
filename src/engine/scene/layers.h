#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

inline constexpr int kLayerCount = 32;

// One of the 32 layers. It converts from a number and from the game's own enum of layers.
struct Layer {
  int index = 0;

  constexpr Layer() = default;
  constexpr Layer(int number) : index(number) {}
  template <class E>
    requires std::is_enum_v<E>
  constexpr Layer(E layer) : index(static_cast<int>(layer)) {}

  constexpr bool operator==(const Layer&) const = default;
};

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  template <class... L>
  static constexpr LayerMask Of(L... layers) {
    return {(0u | ... | (1u << Layer(layers).index))};
  }

  constexpr bool operator==(const LayerMask&) const = default;
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

// The names that content uses for layers: Singleton<LayerNames>(). They come from the resource
// "layers.json", a table from name to number; layer 0 is "Default".
class LayerNames {
 public:
  LayerNames();

  std::optional<Layer> Find(std::string_view name) const;

 private:
  std::array<std::string, kLayerCount> names_{"Default"};
};

}  // namespace engine
