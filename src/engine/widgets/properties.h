#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

// Flags and choices are ints.
using PropertyValue = std::variant<int, float, Vec2, Color, Borders, std::string>;

// An attribute of the package format. Plain attributes, pages and tracks all act through these.
struct Property {
  enum class Type : std::uint8_t {
    Flag,
    Choice,
    Count,
    Number,
    Pair,
    Margins,
    Color,
    Plain,
    Text,
    Address
  };

  std::string_view name;
  Type type;
  bool (*appliesTo)(const Widget&);
  PropertyValue (*get)(const Widget&);
  void (*set)(Widget&, const PropertyValue&);
  std::string_view choices = {};

  // Throws std::invalid_argument.
  PropertyValue Parse(std::string_view text) const;
};

// Each list is in the order in which an element's attributes take effect. Placement comes before a
// panel's children are built, content after.
std::span<const Property> PlacementProperties();
std::span<const Property> ContentProperties();
// Throws std::invalid_argument when the widget has none of that name.
const Property& FindProperty(const Widget& widget, std::string_view name);

// Whether a package's text is a language key, rather than shown as it stands.
bool IsLanguageKey(std::string_view text);

}  // namespace engine
