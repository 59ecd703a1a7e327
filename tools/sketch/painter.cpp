/*
 * Picks a tile for a name and writes its gid into a layer, with chance that can be repeated. The
 * constructor sorts the tilesets' tiles by name and adds the blank layers, which Put then looks
 * up. Each name remembers its last variant, so the same map needs the same calls in the same
 * order.
 */
#include "tools/sketch/painter.h"

#include <fmt/core.h>

#include "tools/content/maps/level_rules.h"

namespace sketch {

std::uint64_t SeedFrom(std::string_view text) {
  std::uint64_t seed = 0;
  for (const char c : text) seed = engine::Random(seed + static_cast<unsigned char>(c)).Bits();
  return seed;
}

Painter::Painter(engine::tmx::Map& map, std::uint64_t seed) : map_(map), seed_(seed) {
  for (const auto& [firstGid, tileset] : map.tilesets) {
    for (const auto& [id, tile] : tileset->tiles) {
      variants_[tile.type.substr(0, tile.type.find('-'))].gids.push_back(firstGid + id);
    }
  }
  for (const std::string_view name :
       {content::kWallLayer, content::kDecorLayer, content::kTerrainLayer, content::kDetailsLayer,
        content::kCoverLayer}) {
    map.layers.push_back({std::string(name), std::vector<int>(map.columns * map.rows), map.where});
  }
}

std::vector<int>& Painter::Gids(std::string_view layer) const {
  const auto isIt = [&](const engine::tmx::TileLayer& l) { return l.name == layer; };
  return std::find_if(map_.layers.begin(), map_.layers.end(), isIt)->gids;
}

void Painter::Put(std::string_view layer, int x, int y, const std::string& name) {
  const auto found = variants_.find(name);
  if (found == variants_.end()) {
    throw engine::ContentError(map_.where, fmt::format("the look has no tile \"{}\"", name));
  }
  auto& [gids, last] = found->second;
  // The index wraps round: with 3 gids, a last of 2 and a step of 2 give 4 % 3 = 1.
  const auto count = static_cast<int>(gids.size());
  // Never the same twice running: twins would give the grid away.
  last = (last + ChanceAt(x, y, name).Int(1, count)) % count;
  Gids(layer)[y * map_.columns + x] = gids[last];
}

engine::Random Painter::ChanceAt(int x, int y, std::string_view purpose) const {
  // The column fills the high half and the row the low one. Rows count from the bottom, so a map
  // that grows at its top keeps the chance of its old cells.
  const auto place =
      static_cast<std::uint64_t>(x) << 32 ^ static_cast<std::uint32_t>(map_.rows - y);
  return engine::Random(engine::Random(seed_ ^ SeedFrom(purpose) ^ place).Bits());
}

}  // namespace sketch
