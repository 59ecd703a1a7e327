#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/value.h"

namespace content {

// The map object itself, and the parts that are loaded into it.
NAMED_ENUM(MapPart, map, collider, background, body, ground, cave, trap, monster, item);

struct PropertyRule {
  // A `Key` is a key of the language files.
  enum class Kind : std::uint8_t { Text, Int, Number, Bool, Tiles, Object, Key };

  PropertyRule(std::string propertyKey, const engine::Value& source);

  // What the word means. An `object` stays a name. Throws ContentError at `where`.
  engine::Value Read(const std::string& word, engine::Origin where) const;
  // The words it takes, or their kind.
  std::string Expected() const;

  std::string key;
  Kind kind = Kind::Text;
  bool required = false;
  std::optional<std::string> fallback;
  // From each allowed word to its meaning; empty when any word of the kind will do.
  engine::Value choices;
};

// An entry of levels/types/: see levels/README.md.
struct ObjectType {
  ObjectType(std::string typeName, const engine::Value& source);

  std::string name;
  MapPart part = MapPart::map;
  // Within its box: from (0, 0) at the top left to (1, 1) at the bottom right.
  engine::Vec2 anchor{0.5f, 1};
  // Tiles.
  engine::Vec2 size{1, 1};
  bool tile = false;
  bool stretches = false;
  bool required = false;
  std::vector<PropertyRule> properties;
  engine::Value symbols;
  engine::Value implies;
  engine::Value object;
  engine::Value record;
  engine::Origin where;
};

// A text as it is, anything else as JSON.
std::string AsWord(const engine::Value& value);

}  // namespace content
