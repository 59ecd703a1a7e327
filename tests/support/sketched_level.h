#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace sketch {

// Makes the map and the parts of a level loadable in the running engine, from a sketch as in
// content/levels/README.md, and gives the values for its level record by field name. The sketch may
// be as little as one row, and needs no hero or door. Its bottom left corner lies at
// (0, -0.64 × rows) in the map's space; there are 12 rows unless it has more.
engine::Value ProvideLevel(int levelId, std::string_view text);

}  // namespace sketch
