#pragma once

#include <span>

#include "engine/tilemap/tmx.h"
#include "tools/content/maps/level_rules.h"

namespace content {

// What one object of a map amounts to.
struct Placement {
  MapPart part = MapPart::map;
  // What it is, and the same with its place and its map-object component. Null for a type that only
  // marks a place.
  engine::Value blueprint;
  engine::Value placed;
  engine::Value record;
};

// `others` are the objects that its properties may name. Throws ContentError.
Placement Place(const engine::tmx::MapObject& object,
                std::span<const engine::tmx::MapObject> others, const std::string& look,
                const LevelRules& rules);

// From a map's pixels to the map object's space.
engine::Vec2 ToUnits(engine::Vec2 pixels);

}  // namespace content
