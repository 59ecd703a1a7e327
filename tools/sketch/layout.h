#pragma once

#include "tools/content/maps/level_rules.h"
#include "tools/sketch/ground.h"
#include "tools/sketch/script.h"

namespace sketch {

// The sections of a sketch joined into one level, with its three edges.
struct Layout {
  // Throws ContentError.
  static Layout Of(const Script& script, const content::LevelRules& rules);

  Ground ground;
  std::vector<engine::tmx::MapObject> objects;
};

}  // namespace sketch
