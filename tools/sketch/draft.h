#pragma once

#include <string>
#include <string_view>

#include "engine/tilemap/tmx.h"
#include "tools/content/maps/level_rules.h"

namespace sketch {

// Turns a sketch into a tiled and decorated map. `file` names it in a ContentError.
engine::tmx::Map Draft(std::string_view text, const std::string& file,
                       const content::LevelRules& rules);

// The text of a map's file. `file` is where it will lie, which its tilesets are named from.
std::string WriteTmx(const engine::tmx::Map& map, const std::string& file);

}  // namespace sketch
