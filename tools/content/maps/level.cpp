/*
 * Compiles one map into a CompiledLevel: templates for the map and its parts, record fields, and
 * the distinct blueprints that its objects ask for. CompileLevel starts from the record of the
 * map's look, fills some parts from the tile layers, and lets PlaceObjects add the objects. Only
 * then are the parts turned into templates, because that step moves their children away. Level ids
 * tie a map to its world: LevelIdOf builds them from a path and CompileLevel takes them apart
 * again.
 */
#include "tools/content/maps/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/text.h"
#include "tools/content/maps/placement.h"
#include "tools/content/maps/tile_objects.h"

namespace content {
namespace {

using engine::ContentError;
using engine::Value;
using engine::tmx::Map;
using engine::tmx::MapObject;

// Level 207 is map 7 of the world at index 2, since 207 / 100 is 2.
constexpr int kIdsPerWorld = 100;

struct World {
  std::string_view folder;
  std::string_view resources;
};
// The position in this array is part of each level id, so moving an entry would change the ids of
// whole worlds. A new world belongs at the end.
constexpr std::array kWorlds{
    World{"beginner", "Worlds/Beginner/"},   World{"greenfield", "Worlds/Greenfield/"},
    World{"desert", "Worlds/Desert/"},       World{"snowfield", "Worlds/Snowfield/"},
    World{"hellworld", "Worlds/Hellworld/"}, World{"sky", "Worlds/Sky/"}};

// The field of the level record that names each part.
constexpr auto kPartFields = std::to_array<std::pair<MapPart, std::string_view>>({
    {MapPart::collider, "mapColliderPrefabName"},
    {MapPart::background, "backgroundPrefabName"},
    {MapPart::body, "bodyPrefabName"},
    {MapPart::ground, "groundPrefabName"},
    {MapPart::cave, "HideCave"},
    {MapPart::trap, "trapPrefabName"},
    {MapPart::monster, "monsterPrefabName"},
    {MapPart::item, "itemPrefabName"},
});

// Pixels; well left of any map.
constexpr engine::Rect kOutOfSight{-100 * kTilePixels, 0, 0, 0};

bool HasType(const std::vector<MapObject>& objects, const std::string& type) {
  return std::any_of(objects.begin(), objects.end(),
                     [&](const MapObject& object) { return object.type == type; });
}

const std::string& CheckedLook(const Map& map) {
  if (map.tileSize != engine::Vec2{kTilePixels, kTilePixels}) {
    throw ContentError(map.where, "a tile must be 64 by 64 pixels");
  }
  // An unknown property is an error, so a misspelt name cannot pass unnoticed. "idea" is merely
  // allowed here; CheckPlayable is what demands it.
  for (const auto& [key, value] : map.properties) {
    if (key == "look" || key == "idea" || key == "backdrop") continue;
    throw ContentError(map.where, fmt::format("a map has no property \"{}\"", key));
  }
  const std::string* look = map.properties.Find("look");
  if (!look) throw ContentError(map.where, "the map needs the property \"look\"");
  return *look;
}

// The look's backdrop, or the one that the map names beside it.
Value Backdrop(const Map& map, const Value& look) {
  const Value& backdrop = look.At("background");
  const std::string* name = map.properties.Find("backdrop");
  if (!name) return backdrop;
  const Value* base = backdrop.Find("base");
  const std::size_t slash = base ? base->AsText().rfind('/') : std::string::npos;
  if (slash == std::string::npos) {
    throw ContentError(map.where, fmt::format("the look has no backdrop beside \"{}\"", *name));
  }
  // With the base "a/b/Dawn" and the name "Dusk" this gives "a/b/Dusk". Only the base is carried
  // over; other fields of the look's background are not.
  return Value::Table({{"base", base->AsText().substr(0, slash + 1) + *name}});
}

// The map's own objects, then those that their types imply.
std::vector<MapObject> AllObjects(const Map& map, const LevelRules& rules) {
  std::set<int> ids;
  for (const MapObject& object : map.objects) {
    if (IsStarId(object.id))
      throw ContentError(object.where, "the ids 800 to 802 mean taken stars");
    if (!ids.insert(object.id).second) throw ContentError(object.where, "this id is used twice");
  }
  std::vector<MapObject> objects = map.objects;
  // Goes by index because the loop appends to the vector it walks, which would break iterators.
  // The added objects are visited too, so what they imply is added in turn.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const Value& implied : rules.Type(objects[i].type, objects[i].where).implies.Items()) {
      // A type already present is not added again. This also ends the loop when two types imply
      // each other.
      if (HasType(objects, implied.AsText())) continue;
      // One above the highest id so far, past the star ids: after 799 comes 803.
      int id = *ids.rbegin() + 1;
      while (IsStarId(id)) ++id;
      ids.insert(id);
      objects.push_back(
          {.id = id, .type = implied.AsText(), .box = kOutOfSight, .where = implied.Where()});
    }
  }
  return objects;
}

void PlaceObjects(const Map& map, const LevelRules& rules, std::map<MapPart, Value>& children,
                  CompiledLevel& level) {
  const std::string& look = CheckedLook(map);
  const std::vector<MapObject> objects = AllObjects(map, rules);
  std::set<std::string> seen;
  for (const MapObject& object : objects) {
    Placement placement = Place(object, objects, look, rules);
    for (const auto& [field, value] : placement.record.Members()) {
      // The record already holds the look's values, the map path and the camera type, so an object
      // may neither repeat those nor set a field that an earlier object gave.
      if (level.record.Find(field)) {
        throw ContentError(object.where, fmt::format("{} is given a second time", field));
      }
      level.record.Set(field, value);
    }
    // Such an object only contributes to the record.
    if (placement.placed.IsNull()) continue;
    children[placement.part].Set(fmt::format("#{}", object.id), std::move(placement.placed));
    // Two blueprints count as the same when their JSON is equal. The origin kept is that of the
    // first object.
    if (seen.insert(placement.blueprint.ToJson()).second) {
      level.blueprints.emplace_back(std::move(placement.blueprint), object.where);
    }
  }
}

}  // namespace

CompiledLevel CompileLevel(const Map& map, int levelId, const LevelRules& rules) {
  const Value& look = rules.Look(CheckedLook(map), map.where);
  const std::string mapPath = fmt::format("Levels/{}", levelId);
  CompiledLevel level{.record = look["record"]};
  const Value backdrop = Backdrop(map, look);
  // A backdrop is listed as a blueprint only when the map itself names it.
  if (map.properties.Find("backdrop")) level.blueprints.emplace_back(backdrop, map.where);
  level.record.Set("sLevelPrefabName", mapPath);
  level.record.Set("CameraType", TerrainReachesTop(map) ? 1 : 0);

  // Placed objects join these children, so a trap gets an entry of its own while a ground object
  // lands among the drawn layers.
  std::map<MapPart, Value> children{{MapPart::ground, DrawnLayers(map)},
                                    {MapPart::collider, TerrainColliders(map)},
                                    {MapPart::cave, Caves(map)}};
  PlaceObjects(map, rules, children, level);

  // Moves the children out, so it may run just once for each part: for the map below, for the
  // others through kPartFields. A part without children gives an empty table.
  const auto describe = [&](MapPart part) {
    if (part == MapPart::background) return backdrop;
    Value description = Value::Table();
    if (!children[part].IsNull()) description.Set("children", std::move(children[part]));
    return description;
  };
  const Value size =
      Value::Table({{"columns", map.columns}, {"rows", map.rows}, {"tileSize", map.tileSize}});
  level.templates[mapPath] = describe(MapPart::map);
  level.templates[mapPath].Set("components", Value::Table({{"TileMap", size}}));

  // An id beyond the last world makes at() throw std::out_of_range.
  const World& world = kWorlds.at(levelId / kIdsPerWorld);
  for (const auto& [part, field] : kPartFields) {
    const std::string path = mapPath + "/" + engine::EnumName(part);
    level.record.Set(field, path);
    // The record holds the path without the world's prefix, while the template is stored with it:
    // "Levels/207/..." against "Worlds/Desert/Levels/207/...".
    level.templates[std::string(world.resources) + path] = describe(part);
  }
  return level;
}

void CheckPlayable(const Map& map, const LevelRules& rules) {
  if (!map.properties.Find("idea")) {
    throw ContentError(map.where, "the map needs the property \"idea\"");
  }
  for (const auto& [name, type] : rules.Types()) {
    // Looks at the map's own objects, so a required type has to be drawn even if another type
    // implies it.
    if (type.required && !HasType(map.objects, name)) {
      throw ContentError(map.where, fmt::format("the map has no {}", name));
    }
  }
}

std::optional<int> LevelIdOf(std::string_view source) {
  const auto steps = engine::Split(source, '/');
  if (steps.size() != 3 || steps[2].size() != std::string_view("nn.tmx").size())
    return std::nullopt;
  const auto number = engine::ParseInt(steps[2].substr(0, 2));
  const auto* world = std::find_if(kWorlds.begin(), kWorlds.end(),
                                   [&](const World& w) { return w.folder == steps[1]; });
  // Map numbers start at 1, so "00" gives nothing. Two characters keep the number below 100 and
  // thus inside its world's range.
  if (!number || *number < 1 || world == kWorlds.end()) return std::nullopt;
  // For map 12 of "sky", at index 5, this is 5 * 100 + 12 = 512.
  return static_cast<int>(world - kWorlds.begin()) * kIdsPerWorld + *number;
}

}  // namespace content
