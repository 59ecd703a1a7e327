/*
 * Turns the tile layers of a map into child objects: pictures of the layers, colliders around the
 * terrain, and a group for each connected patch of the cover. A layer is a flat list of gids, row
 * after row, in which 0 is an empty cell. Picture and Outlined make the actual components and
 * serve both the whole layers and the caves. Caves works on its own copy of the cover, which
 * TakeCave empties patch by patch.
 */
#include "tools/content/maps/tile_objects.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/tilemap/outline_merger.h"
#include "engine/tilemap/tile_renderer.h"
#include "tools/content/build.h"
#include "tools/content/maps/placement.h"

namespace content {
namespace {

using engine::OutlineMerger;
using engine::Value;
using engine::Vec2;
using engine::tmx::Map;
using engine::tmx::TileLayer;

struct LayerOrder {
  std::string_view name;
  int order;
};
// Within the sorting layer "Map", where items and bricks come at 0 and above.
constexpr std::array kDrawnLayers{LayerOrder{kWallLayer, -40}, LayerOrder{kDecorLayer, -30},
                                  LayerOrder{kTerrainLayer, -20}, LayerOrder{kDetailsLayer, -19}};

constexpr std::string_view kSolidLayer = "GroundNormal";

// Cells of a map, from its top left one; the far sides are not included.
struct Block {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

Vec2 CornerOf(int column, int row) {
  return Vec2{static_cast<float>(column), static_cast<float>(row)} * kTilePixels;
}

// A layer that the map lacks is empty.
std::vector<int> GidsOf(const Map& map, std::string_view name) {
  for (const TileLayer& layer : map.layers) {
    if (layer.name == name) return layer.gids;
  }
  // All zeros, one for each cell, so that callers can index it like a layer that exists.
  return std::vector<int>(static_cast<std::size_t>(map.columns * map.rows));
}

// Beyond the map the cells of its border repeat.
Value Picture(const Map& map, const std::vector<int>& gids, Block block) {
  // Gid 0 is entered beforehand, so empty cells are written as 0 and need no sprite. Other gids
  // are numbered from 1 as they turn up: 0, 7, 7, 3 becomes 0, 1, 1, 2 with the sprites of 7 and
  // 3.
  std::map<int, int> numbers{{0, 0}};
  Value sprites = Value::List();
  Value rows = Value::List();
  for (int row = block.top; row < block.bottom; ++row) {
    std::vector<int> cells;
    for (int column = block.left; column < block.right; ++column) {
      const int gid = gids[std::clamp(row, 0, map.rows - 1) * map.columns +
                           std::clamp(column, 0, map.columns - 1)];
      const auto [entry, isNew] = numbers.try_emplace(gid, static_cast<int>(numbers.size()));
      if (isNew) sprites.Append(SpriteName(*map.TilesetOf(gid)->tileset, *map.FindTile(gid)));
      cells.push_back(entry->second);
    }
    rows.Append(engine::TileRenderer::WriteRow(cells));
  }
  Value renderer = Value::Table({{"sprites", std::move(sprites)}, {"rows", std::move(rows)}});
  return Value::Table({{"position", ToUnits(CornerOf(block.left, block.top))},
                       {"components", Value::Table({{"TileRenderer", std::move(renderer)}})}});
}

// The corners are already in the coordinates of the whole map, so the object gets no position of
// its own.
Value Outlined(const OutlineMerger& merger) {
  Value paths = Value::List();
  for (const auto& outline : merger.Outlines()) {
    Value& path = paths.Append(Value::List());
    for (const Vec2 corner : outline) path.Append(ToUnits(corner));
  }
  Value collider = Value::Table({{"paths", std::move(paths)}});
  return Value::Table({{"components", Value::Table({{"PolygonCollider", std::move(collider)}})}});
}

bool IsGround(const Map& map, int gid) {
  const engine::tmx::Tile* tile = map.FindTile(gid);
  return tile && !tile->shapes.empty() && tile->shapes.front().type == kSolidLayer;
}

// Takes the patch that holds the cell out of `cover`, and makes its group.
Value TakeCave(const Map& map, std::vector<int>& cover, const std::vector<int>& terrain,
               int start) {
  constexpr auto kSquare =
      std::to_array<Vec2>({{0, 0}, {kTilePixels, 0}, {kTilePixels, kTilePixels}, {0, kTilePixels}});
  // As large as the whole map, so that Picture can index it by cell. Cells of another patch that
  // fall inside the same block stay 0 and are not drawn.
  std::vector<int> patch(cover.size());
  // Starts inside out, so that the first cell sets all four sides: column 3 and row 2 give 3, 2, 4
  // and 3.
  Block block{map.columns, map.rows, 0, 0};
  OutlineMerger hollow;
  for (std::vector<int> pending{start}; !pending.empty();) {
    const int cell = pending.back();
    pending.pop_back();
    // A cell can be pending more than once; the second time it is already 0, as is a neighbour
    // that has no cover.
    if (cover[cell] == 0) continue;
    patch[cell] = std::exchange(cover[cell], 0);
    const auto [row, column] = std::div(cell, map.columns);
    block = {std::min(block.left, column), std::min(block.top, row),
             std::max(block.right, column + 1), std::max(block.bottom, row + 1)};
    // Cover over solid ground is drawn with the patch but adds nothing to the hideCave area.
    if (!IsGround(map, terrain[cell])) hollow.Add(kSquare, CornerOf(column, row));
    // Without the checks on the column, a cell at the border would go on at the far end of the row
    // above or below. Cells that touch only at a corner are not joined.
    if (column > 0) pending.push_back(cell - 1);
    if (column + 1 < map.columns) pending.push_back(cell + 1);
    if (row > 0) pending.push_back(cell - map.columns);
    if (row + 1 < map.rows) pending.push_back(cell + map.columns);
  }

  const auto holding = [](std::vector<Value::Member> children) {
    return Value::Table({{"children", Value::Table(std::move(children))}});
  };
  Value group =
      holding({{"cover", holding({{"tiles", Picture(map, patch, block)},
                                  {"areas", holding({{"hideCave", Outlined(hollow)}})}})}});
  group.Set("base", "Terrain/Cave");
  return group;
}

}  // namespace

std::string SpriteName(const engine::tmx::Tileset& tileset, const engine::tmx::Tile& tile) {
  // The last "art/" counts, so a folder of that name further up does not matter:
  // "x/art/y/art/sky.svg" is cut to "art/sky.svg".
  const auto art = tileset.image.rfind("art/");
  if (art == std::string::npos) {
    throw engine::ContentError(engine::Origin::At(tileset.file, 1), "its image is not below art/");
  }
  return ResourcePath(tileset.image.substr(art)) + "/" + tile.type;
}

Value DrawnLayers(const Map& map) {
  Value children = Value::Table();
  std::vector<std::string_view> seen;
  for (const TileLayer& layer : map.layers) {
    const auto* known = std::find_if(kDrawnLayers.begin(), kDrawnLayers.end(),
                                     [&](const LayerOrder& l) { return l.name == layer.name; });
    // A repeated layer is refused because the children are keyed by layer name and GidsOf reads
    // only the first layer of a name.
    if ((known == kDrawnLayers.end() && layer.name != kCoverLayer) ||
        std::count(seen.begin(), seen.end(), layer.name) > 0) {
      throw engine::ContentError(layer.where,
                                 fmt::format("unknown or repeated layer \"{}\"", layer.name));
    }
    seen.emplace_back(layer.name);
    // The cover is noted as seen before it is skipped, so that a second one is refused too. Caves
    // draws it.
    if (known == kDrawnLayers.end()) continue;

    // The ground goes on for one cell, as far as a shaking camera looks past the map.
    const int rim = layer.name == kTerrainLayer ? 1 : 0;
    // For terrain of 20 by 10 cells the block runs from -1 to 21 and from -1 to 11, which makes 22
    // by 12 cells.
    Value picture = Picture(map, layer.gids, {-rim, -rim, map.columns + rim, map.rows + rim});
    const Value sorting = Value::Table({{"sortingLayer", "Map"}, {"sortingOrder", known->order}});
    picture.Merge(Value::Table({{"components", Value::Table({{"TileRenderer", sorting}})}}));
    children.Set(layer.name, std::move(picture));
  }
  return children;
}

Value TerrainColliders(const Map& map) {
  const std::vector<int> gids = GidsOf(map, kTerrainLayer);
  std::map<std::string, OutlineMerger> mergers;
  for (int cell = 0; cell < std::ssize(gids); ++cell) {
    if (gids[cell] == 0) continue;
    for (const auto& [layer, outline] : map.FindTile(gids[cell])->shapes) {
      // A tile's outline counts from its own corner and is moved to its cell: with 10 columns,
      // cell 23 is column 3 of row 2.
      mergers[layer].Add(outline, CornerOf(cell % map.columns, cell / map.columns));
    }
  }
  Value children = Value::Table();
  for (const auto& [layer, merger] : mergers) {
    children.Set(layer, Outlined(merger)).Set("layer", layer);
  }
  return children;
}

Value Caves(const Map& map) {
  std::vector<int> cover = GidsOf(map, kCoverLayer);
  const std::vector<int> terrain = GidsOf(map, kTerrainLayer);
  Value children = Value::Table();
  for (int cell = 0; cell < std::ssize(cover); ++cell) {
    // TakeCave has emptied the patches found so far, so each patch comes up once, under its first
    // cell in reading order.
    if (cover[cell] == 0) continue;
    children.Set(fmt::format("cave#at{}", cell), TakeCave(map, cover, terrain, cell));
  }
  return children;
}

bool TerrainReachesTop(const Map& map) {
  const std::vector<int> gids = GidsOf(map, kTerrainLayer);
  return std::any_of(gids.begin(), gids.begin() + map.columns,
                     [&](int gid) { return IsGround(map, gid); });
}

}  // namespace content
