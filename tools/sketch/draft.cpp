/*
 * Drafts a map from a sketch's text in a fixed order: parse the script, lay it out, load the two
 * tilesets of its look, then paint the ground and the props. The painter works on the map itself,
 * seeded from the idea.
 */
#include "tools/sketch/draft.h"

#include <fmt/core.h>

#include "tools/sketch/layout.h"
#include "tools/sketch/painter.h"

namespace sketch {

engine::tmx::Map Draft(std::string_view text, const std::string& file,
                       const content::LevelRules& rules) {
  const Script script = Script::Parse(text, file);
  rules.Look(script.look, script.where);
  Layout layout = Layout::Of(script, rules);
  engine::tmx::Map map{.columns = layout.ground.Columns(),
                       .rows = layout.ground.Rows(),
                       .tileSize = {content::kTilePixels, content::kTilePixels},
                       .objects = std::move(layout.objects),
                       .where = script.where};
  if (!script.idea.empty()) map.properties.push_back({"idea", script.idea});
  map.properties.push_back({"look", script.look});

  engine::tmx::Reader reader;
  // In a tiled map gid 0 means no tile, so numbering starts at 1. If the first tileset has 64
  // tiles, the second starts at 65.
  int firstGid = 1;
  for (const char* suffix : {"", "_props"}) {
    const auto tileset = reader.ReadTileset(
        fmt::format("{}/tilesets/{}{}.tsx", rules.Folder(), script.look, suffix), script.where);
    map.tilesets.push_back({firstGid, tileset});
    firstGid += tileset->tileCount;
  }

  Painter painter(map, SeedFrom(script.idea));
  PaintGround(layout.ground, painter);
  Decorate(layout.ground, painter);
  // Only after both painting steps is it known which layers stayed empty.
  std::erase_if(map.layers, [](const engine::tmx::TileLayer& layer) {
    return std::all_of(layer.gids.begin(), layer.gids.end(), [](int gid) { return gid == 0; });
  });
  return map;
}

}  // namespace sketch
