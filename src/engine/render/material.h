#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"
#include "engine/resources/resources.h"

namespace engine {

class Object;

// What a sprite renderer makes of its sprite; content/art/README.md lists the values that
// each look reads.
NAMED_ENUM(Look, Plain, Repeat, Echo, Water, Lava, Quicksand, Rope, Thread, Chain);

// A look with its named values. Every renderer has its own copy.
struct Material {
  static constexpr std::string_view kExtension = ".material";

  static Asset<Material> Load(const std::string& path);

  // A value that was never set is zero, unless a fallback is given.
  float Number(std::string_view name, float fallback = 0) const;
  Vec2 Vector(std::string_view name) const;
  void Set(std::string_view name, float number) { Set(name, {number, 0}); }
  void Set(std::string_view name, Vec2 vector);

  Look look = Look::Plain;
  Color color;
  bool additive = false;
  std::map<std::string, Vec2, std::less<>> values;
};

// In a template a material is the path of one, or is written out in place.
void ReadField(Material& field, const Value& value, Object* holder);

}  // namespace engine
