#pragma once

// Orthogonal maps of the Tiled editor, as written: lengths are pixels and y points down.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/tilemap/map_properties.h"

namespace engine::tmx {

struct CollisionShape {
  std::string type;
  // From the tile's top left corner.
  std::vector<Vec2> outline;
};

struct Tile {
  std::string type;
  std::vector<CollisionShape> shapes;
};

struct Tileset {
  // The paths of its own file and of its sheet.
  std::string file;
  std::string image;
  int tileCount = 0;
  // Those that the file says something about, by id.
  std::map<int, Tile> tiles;
};

struct UsedTileset {
  int firstGid = 1;
  std::shared_ptr<const Tileset> tileset;
};

struct TileLayer {
  std::string name;
  // Row after row from the top; 0 is no tile.
  std::vector<int> gids;
  Origin where;
};

struct MapObject {
  int id = 0;
  std::string name;
  std::string type;
  // Before it is turned about its top left corner, by `rotation` degrees clockwise.
  Rect box;
  float rotation = 0;
  // Of a polyline or polygon, from the box's corner.
  std::vector<Vec2> points;
  MapProperties properties;
  Origin where;
};

struct Map {
  // Null for a gid that no tileset describes.
  const Tile* FindTile(int gid) const;
  const UsedTileset* TilesetOf(int gid) const;

  int columns = 0;
  int rows = 0;
  Vec2 tileSize;
  MapProperties properties;
  // By rising first gid.
  std::vector<UsedTileset> tilesets;
  std::vector<TileLayer> layers;
  // Of all object layers.
  std::vector<MapObject> objects;
  Origin where;
};

// Reads maps with CSV layers and external tilesets, each tileset once. Throws ContentError.
class Reader {
 public:
  // Tilesets are looked for from the folder of `file`.
  Map ParseMap(std::string_view text, const std::string& file);
  // `wantedAt` takes the blame for a missing file.
  std::shared_ptr<const Tileset> ReadTileset(const std::string& file, Origin wantedAt);

 private:
  std::map<std::string, std::shared_ptr<const Tileset>> tilesets_;
};

}  // namespace engine::tmx
