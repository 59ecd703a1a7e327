#pragma once

// The objects that a map's tile layers become. Each function gives a template's "children".

#include "engine/tilemap/tmx.h"

namespace content {

// Every layer but the cover. Throws ContentError for a layer of unknown name.
engine::Value DrawnLayers(const engine::tmx::Map& map);
// The terrain's outlines: one polygon collider for each collision layer.
engine::Value TerrainColliders(const engine::tmx::Map& map);
// One group for each patch of the cover.
engine::Value Caves(const engine::tmx::Map& map);

bool TerrainReachesTop(const engine::tmx::Map& map);
// "art/terrain/sky.svg" and its tile "ledge" give "terrain/sky/ledge".
std::string SpriteName(const engine::tmx::Tileset& tileset, const engine::tmx::Tile& tile);

}  // namespace content
