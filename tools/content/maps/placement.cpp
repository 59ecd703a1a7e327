/*
 * Turns one map object, read against the rules of its type, into a blueprint, a placed copy of it
 * and a record. Place measures the object into a set of variables, lets ReadProperties check the
 * written properties and add them to the same set, and only then fills the type's patterns from
 * it. Situate puts the position, name, points and properties on a copy of the filled blueprint.
 * Lengths are worked out in pixels with y pointing down; ToUnits scales them and turns y up.
 */
#include "tools/content/maps/placement.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/content/maps/variables.h"

namespace content {
namespace {

using engine::ContentError;
using engine::Value;
using engine::Vec2;
using engine::tmx::MapObject;
using Kind = PropertyRule::Kind;

bool IsPoint(const MapObject& object) { return object.box.Size() == Vec2{}; }

// These three are in the map's pixels.
Vec2 SizeOf(const MapObject& object, const ObjectType& type) {
  return IsPoint(object) ? type.size * kTilePixels : object.box.Size();
}

Vec2 CornerToOrigin(const MapObject& object, const ObjectType& type) {
  return object.box.Size() * type.anchor;
}

Vec2 OriginOf(const MapObject& object, const ObjectType& type) {
  // The box turns about its top left corner, so the way to the anchor is rotated before it is
  // added. An unrotated box of 40 by 20 at (100, 200) with anchor (0.5, 1) has its origin at (120,
  // 220). A point has no extent, so its origin is the point itself, whatever the anchor.
  return object.box.Min() + CornerToOrigin(object, type).Rotated(object.rotation);
}

Variables Measure(const MapObject& object, const ObjectType& type) {
  const Vec2 pixels = SizeOf(object, type);
  const Vec2 size = pixels * engine::kMapExportScale;
  const Vec2 origin = ToUnits(OriginOf(object, type));
  Variables variables;
  variables.Set("size", size);
  variables.Set("width", size.x);
  variables.Set("height", size.y);
  variables.Set("halfWidth", size.x / 2);
  variables.Set("halfHeight", size.y / 2);
  variables.Set("centre", ToUnits(pixels * (Vec2{0.5f, 0.5f} - type.anchor)));
  variables.Set("x", origin.x);
  variables.Set("y", origin.y);
  variables.Set("left", origin.x - size.x * type.anchor.x);
  variables.Set("right", origin.x + size.x * (1 - type.anchor.x));
  variables.Set("columns", std::lround(pixels.x / kTilePixels));
  variables.Set("rows", std::lround(pixels.y / kTilePixels));
  return variables;
}

// The object that a property names, by its name or by its id as the editor's picker writes it.
const MapObject& Referenced(const std::string& name, const MapObject& from,
                            std::span<const MapObject> others) {
  const auto isNamed = [&](const MapObject& other) {
    return other.name == name || std::to_string(other.id) == name;
  };
  // An object named "7" beside another with id 7 makes "7" ambiguous, which is refused like a name
  // that no object bears.
  if (std::count_if(others.begin(), others.end(), isNamed) != 1) {
    throw ContentError(from.where, fmt::format("exactly one object must be named \"{}\"", name));
  }
  return *std::find_if(others.begin(), others.end(), isNamed);
}

Vec2 OffsetTo(const MapObject& to, const MapObject& from, const LevelRules& rules) {
  const Vec2 offset = OriginOf(to, rules.Type(to.type, to.where)) -
                      OriginOf(from, rules.Type(from.type, from.where));
  // Turning it back gives the offset along the object's own axes, which differ from the map's once
  // the object is rotated.
  return ToUnits(offset.Rotated(-from.rotation));
}

void RefuseUnknownProperties(const MapObject& object, const ObjectType& type) {
  // ReadProperties walks the rules and not the written properties, so without this a misspelt key
  // would go unnoticed.
  for (const engine::MapProperty& property : object.properties) {
    if (std::none_of(type.properties.begin(), type.properties.end(),
                     [&](const PropertyRule& rule) { return rule.key == property.key; })) {
      throw ContentError(object.where,
                         fmt::format("{} has no property \"{}\"", type.name, property.key));
    }
  }
}

// Gives the properties as the game gets them.
Value ReadProperties(const MapObject& object, std::span<const MapObject> others,
                     const LevelRules& rules, Variables& variables) {
  const ObjectType& type = rules.Type(object.type, object.where);
  RefuseUnknownProperties(object, type);
  Value handed = Value::Table();
  for (const PropertyRule& rule : type.properties) {
    const std::string* written = object.properties.Find(rule.key);
    if (!written && rule.required) {
      throw ContentError(object.where, fmt::format("{} needs \"{}\"", type.name, rule.key));
    }
    // With neither a written text nor a fallback there is no word: the property is then not handed
    // on, but its variable is still set, to null, so that a pattern may name it.
    std::optional<std::string> word = written ? *written : rule.fallback;
    const MapObject* to =
        rule.kind == Kind::Object && word ? &Referenced(*word, object, others) : nullptr;
    // By its name where it has one, so that naming it by id builds the same.
    if (to && !to->name.empty()) word = to->name;
    Value value = word ? rule.Read(*word, object.where) : Value();
    // Where the rule has a list of choices, the game gets the word of the value that was read,
    // while the variable below keeps the key as written.
    if (word) handed.Set(rule.key, rule.choices.IsNull() ? *word : AsWord(value));
    if (rule.kind == Kind::Object) {
      if (to) value = OffsetTo(*to, object, rules);
      variables.Set(rule.key + ".x", word ? value.Items().front() : value);
      variables.Set(rule.key + ".y", word ? value.Items().back() : value);
    }
    variables.Set(rule.key, std::move(value), word.value_or(""));
  }
  return handed;
}

Value Situate(Value description, const MapObject& object, const ObjectType& type,
              Value properties) {
  const Value* ownName = description.Find("name");
  std::string name = object.name;
  if (name.empty()) name = ownName ? ownName->AsText() : type.name;
  Value component = Value::Table({{"id", object.id},
                                  {"name", name},
                                  {"type", type.name},
                                  {"size", SizeOf(object, type)},
                                  {"properties", std::move(properties)}});
  if (!object.points.empty()) {
    Value& points = component.Set("points", Value::List());
    for (const Vec2 point : object.points) {
      // The points count from the corner of the box; taking away the way to the anchor makes them
      // count from the origin, where the object is placed.
      points.Append(ToUnits(point - CornerToOrigin(object, type)));
    }
  }

  // A position in the type shifts the object from its anchor.
  const Value* shift = description.Find("position");
  const Vec2 position = ToUnits(OriginOf(object, type)) + (shift ? shift->AsVec2() : Vec2{});
  Value components = description["components"];
  components.Set(type.tile ? "TileObject" : "TmxObject", std::move(component));
  description.Set("components", std::move(components));
  description.Set("name", name);
  description.Set("position", position);
  // The y axis is flipped, so a turn of 30 in the map is one of -30 here.
  if (object.rotation != 0) description.Set("angle", -object.rotation);
  return description;
}

}  // namespace

// Subtracting from 0 instead of negating keeps a y of 0 from becoming -0.
Vec2 ToUnits(Vec2 pixels) { return Vec2{pixels.x, 0 - pixels.y} / (1 / engine::kMapExportScale); }

Placement Place(const MapObject& object, std::span<const MapObject> others, const std::string& look,
                const LevelRules& rules) {
  const ObjectType& type = rules.Type(object.type, object.where);
  Variables variables = Measure(object, type);
  variables.Set("look", look);
  // Adds variables, so it must run before the fills below. A property keyed like a measure, say
  // "width", replaces that measure.
  Value properties = ReadProperties(object, others, rules, variables);

  Placement placement{type.part, variables.Fill(type.object), {}, variables.Fill(type.record)};
  if (!placement.blueprint.IsNull()) {
    placement.placed = Situate(placement.blueprint, object, type, std::move(properties));
  }
  return placement;
}

}  // namespace content
