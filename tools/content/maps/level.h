#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/tmx.h"
#include "tools/content/maps/level_rules.h"

namespace content {

struct CompiledLevel {
  // The map object and its parts, by resource path.
  std::map<std::string, engine::Value> templates;
  // The values of the level's record that depend on its map, by field name.
  engine::Value record;
  // Each different thing that was placed, once, with the first place that asks for it.
  std::vector<std::pair<engine::Value, engine::Origin>> blueprints;
};

// These throw ContentError.
CompiledLevel CompileLevel(const engine::tmx::Map& map, int levelId, const LevelRules& rules);
// Asks for what a test's tiny map may lack: the idea, and an object of each required type.
void CheckPlayable(const engine::tmx::Map& map, const LevelRules& rules);

// "levels/desert/07.tmx" gives 207; a path of another form gives nothing.
std::optional<int> LevelIdOf(std::string_view source);

}  // namespace content
