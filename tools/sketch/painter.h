#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/tilemap/tmx.h"
#include "tools/sketch/ground.h"

namespace sketch {

// Puts tiles into a map by name. The tiles "stone", "stone-2", "stone-3"... are one name's
// variants.
class Painter {
 public:
  // The map has its size and its tilesets.
  Painter(engine::tmx::Map& map, std::uint64_t seed);

  // Throws ContentError when the tilesets have no such tile.
  void Put(std::string_view layer, int x, int y, const std::string& name);
  // Chance that depends only on the place and the purpose.
  engine::Random ChanceAt(int x, int y, std::string_view purpose) const;

 private:
  struct Variants {
    std::vector<int> gids;
    int last = 0;
  };

  std::vector<int>& Gids(std::string_view layer) const;

  engine::tmx::Map& map_;
  std::uint64_t seed_;
  std::map<std::string, Variants> variants_;
};

std::uint64_t SeedFrom(std::string_view text);

// Gives the terrain, the rock walls and the caves' cover their tiles.
void PaintGround(const Ground& ground, Painter& painter);
// Then adds plants and stones.
void Decorate(const Ground& ground, Painter& painter);

}  // namespace sketch
