/*
 * Turns the JSON description of an object type into checked fields. ObjectType reads the type
 * itself and makes a PropertyRule for each property. PropertyRule::Read later turns a word from a
 * map into its value, and the constructor uses it to test the default.
 */
#include "tools/content/maps/object_type.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/text.h"
#include "tools/content/maps/level_rules.h"

namespace content {
namespace {

using engine::Value;

// In the order of PropertyRule::Kind, as the index found here is cast to it.
constexpr auto kKindNames =
    std::to_array<std::string_view>({"text", "int", "number", "bool", "tiles", "object", "key"});
// Row by row.
constexpr auto kAnchorNames =
    std::to_array<std::string_view>({"top-left", "top", "top-right", "left", "centre", "right",
                                     "bottom-left", "bottom", "bottom-right"});

int IndexAmong(std::span<const std::string_view> names, const Value& value) {
  const auto found = std::find(names.begin(), names.end(), value.AsText());
  if (found == names.end()) {
    value.Fail(fmt::format("{} is not one of {}", value.ToJson(), fmt::join(names, ", ")));
  }
  return static_cast<int>(found - names.begin());
}

bool Flag(const Value& source, std::string_view name) {
  return source.Find(name) && source[name].AsBool();
}

}  // namespace

std::string AsWord(const Value& value) { return value.IsText() ? value.AsText() : value.ToJson(); }

PropertyRule::PropertyRule(std::string propertyKey, const Value& source)
    : key(std::move(propertyKey)), required(Flag(source, "required")) {
  source.AllowOnly({"kind", "values", "default", "required"});
  if (const Value* name = source.Find("kind"))
    kind = static_cast<Kind>(IndexAmong(kKindNames, *name));
  // A table maps words to meanings; in a list each value is its own meaning, with AsWord giving
  // the word.
  if (const Value& values = source["values"]; values.IsTable()) {
    choices = values;
  } else {
    for (const Value& value : values.Items()) choices.Set(AsWord(value), value);
  }
  if (const Value* value = source.Find("default")) {
    fallback = AsWord(*value);
    // Called for its check alone, so a bad default fails when the rules load. It relies on kind
    // and choices, which therefore have to be set first.
    Read(*fallback, value->Where());
  }
}

Value PropertyRule::Read(const std::string& word, engine::Origin where) const {
  // Takes a pointer from Find as well as an optional from a parser, since both can be tested and
  // dereferenced.
  const auto require = [&](const auto& meaning) -> Value {
    if (meaning) return *meaning;
    throw engine::ContentError(where,
                               fmt::format("\"{}\" takes {}, not \"{}\"", key, Expected(), word));
  };
  // Choices win over the kind, so their meanings are returned as written, without the conversion
  // that tiles get below.
  if (!choices.IsNull()) return require(choices.Find(word));
  if (kind == Kind::Int) return require(engine::ParseInt(word));
  if (kind == Kind::Bool) return require(engine::ParseBool(word));
  if (kind == Kind::Number) return require(engine::ParseFloat(word));
  if (kind == Kind::Tiles) return require(engine::ParseFloat(word)).AsFloat() * kTileUnits;
  return word;
}

// Gives "left|right" for a rule with those choices and "<int>" for a plain int.
std::string PropertyRule::Expected() const {
  std::vector<std::string> words;
  for (const auto& [word, meaning] : choices.Members()) words.push_back(word);
  if (!words.empty()) return fmt::format("{}", fmt::join(words, "|"));
  return fmt::format("<{}>", kKindNames.at(static_cast<std::size_t>(kind)));
}

ObjectType::ObjectType(std::string typeName, const Value& source)
    : name(std::move(typeName)),
      tile(Flag(source, "tile")),
      stretches(Flag(source, "stretches")),
      required(Flag(source, "required")),
      symbols(source["symbols"]),
      implies(source["implies"]),
      object(source["object"]),
      record(source["record"]),
      where(source.Where()) {
  source.AllowOnly({"part", "anchor", "size", "tile", "stretches", "required", "properties",
                    "symbols", "implies", "object", "record"});
  // A type without an object needs no part and keeps MapPart::map.
  if (!object.IsNull()) {
    const auto named = engine::EnumFromName<MapPart>(source.At("part").AsText());
    if (!named || named == MapPart::background)
      source["part"].Fail("no part takes objects by that name");
    part = *named;
  }
  if (const Value* value = source.Find("anchor")) {
    // "right" has index 5, so row 1 and column 2, and half of (2, 1) is the anchor (1, 0.5).
    const auto [row, column] = std::div(IndexAmong(kAnchorNames, *value), 3);
    anchor = engine::Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
  }
  // Comes after the anchor is read, so a tile hangs from its bottom left corner whatever the
  // source says.
  if (tile) anchor = {0, 1};
  if (const Value* value = source.Find("size")) size = value->AsVec2();
  for (const auto& [key, rule] : source["properties"].Members()) properties.emplace_back(key, rule);
}

}  // namespace content
