/*
 * Turns the XML of tile maps and tilesets into Map and Tileset values, and throws a ContentError
 * for what it does not support. Document parses one file and finds the lines that errors point at;
 * the free functions after it read the single elements. ParseMap reads the tilesets first, through
 * ReadTileset, and the layers after them, because ReadLayer looks up each filled cell's tile. Tile
 * numbers in a map count from 1 across all its tilesets, with 0 for an empty cell, while ids
 * within a tileset count from 0.
 */
#include "engine/tilemap/tmx.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace engine::tmx {
namespace {

using pugi::xml_node;

// The bits above this one say how a tile is flipped.
constexpr std::int64_t kLargestGid = 0x0fffffff;
// How much of stray text an error quotes.
constexpr size_t kQuoted = 40;

// How a node outside the root element is named in an error.
std::string Stray(xml_node node) {
  switch (node.type()) {
    case pugi::node_element: return fmt::format("<{}>", node.name());
    case pugi::node_doctype: return "<!DOCTYPE>";
    case pugi::node_pi:
    case pugi::node_declaration: return fmt::format("<?{}?>", node.name());
    default: {
      const std::string_view value = Trim(node.value());
      // Without a line break find returns npos, the largest size, so the limit of kQuoted applies.
      return fmt::format("text \"{}\"", value.substr(0, std::min(value.find('\n'), kQuoted)));
    }
  }
}

// A parsed file that can point at its own lines.
class Document {
 public:
  Document(std::string_view text, const std::string& file, const char* rootName)
      : start_(Origin::At(file, 1)), folder_(std::filesystem::path(file).parent_path()) {
    // Collected before parsing, since a parse error already needs Where to turn its offset into a
    // line.
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
    }
    // As a fragment, so that text outside the root is kept to be refused rather than dropped.
    const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_pi |
                             pugi::parse_declaration | pugi::parse_doctype;
    const pugi::xml_parse_result result = xml_.load_buffer(text.data(), text.size(), options);
    if (!result) throw ContentError(Where(result.offset), result.description());
    // A file without any element fails here too, as the name of a null node is empty.
    if (Root().name() != std::string_view(rootName)) {
      throw ContentError(start_, fmt::format("expected <{}>", rootName));
    }
    RefuseAllButRoot(text, rootName);
  }

  xml_node Root() const { return xml_.document_element(); }
  Origin Where(xml_node node) const { return Where(node.offset_debug()); }
  void Require(bool holds, xml_node node, std::string_view reason) const {
    if (!holds) throw ContentError(Where(node), reason);
  }

  // An absent attribute is 0.
  float Number(xml_node node, const char* name) const {
    const auto number = ParseFloat(node.attribute(name).as_string("0"));
    if (!number) throw ContentError(Where(node), fmt::format("\"{}\" is not a number", name));
    return *number;
  }
  Vec2 Pair(xml_node node, const char* x, const char* y) const {
    return {Number(node, x), Number(node, y)};
  }
  int Whole(xml_node node, const char* name, int least) const {
    // There is no default as in Number: an absent attribute reaches ParseInt as empty text.
    const auto number = ParseInt(node.attribute(name).as_string());
    if (number && *number >= least) return *number;
    throw ContentError(Where(node), fmt::format("\"{}\" must be {} or more", name, least));
  }
  std::string SourceOf(xml_node node) const {
    // Sources are relative to the file that names them: "../tiles/a.tsx" in "maps/b.tmx" becomes
    // "tiles/a.tsx". Normalising gives a tileset reached from different folders one path, and so
    // one entry in tilesets_.
    return (folder_ / node.attribute("source").as_string()).lexically_normal();
  }

 private:
  // Whatever stands beside the root element would be lost without a word, so only comments and
  // white space may; before it, also the declaration, the document type and instructions.
  void RefuseAllButRoot(std::string_view text, const char* rootName) const {
    const xml_node root = Root();
    bool afterRoot = false;
    // Comments do not turn up among these nodes, because the parse options leave them out. A
    // second element can only come after the root, which is the first one.
    for (const xml_node node : xml_.children()) {
      const bool isText = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
      if (node == root) afterRoot = true;
      if (node == root || (!afterRoot && !isText)) continue;
      std::ptrdiff_t at = node.offset_debug();
      // The text's own line, not that of the white space before it.
      if (isText) {
        const size_t first = text.find_first_not_of(" \t\r\n", static_cast<size_t>(at));
        // Keeps the offset within the text if nothing but white space follows.
        at = static_cast<std::ptrdiff_t>(std::min(first, text.size()));
      }
      throw ContentError(Where(at), afterRoot
                                        ? fmt::format("{} after </{}>", Stray(node), rootName)
                                        : fmt::format("{} before <{}>", Stray(node), rootName));
    }
  }

  Origin Where(std::ptrdiff_t offset) const {
    const auto end = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset);
    return {start_.file, static_cast<int>(end - lineEnds_.begin()) + 1};
  }

  Origin start_;
  std::filesystem::path folder_;
  std::vector<std::ptrdiff_t> lineEnds_;
  pugi::xml_document xml_;
};

// One version of the editor wrote "class" for it.
std::string TypeOf(xml_node node) {
  // "class" is read only if "type" is absent; an empty "type" is taken as it stands.
  return node.attribute("type").as_string(node.attribute("class").as_string());
}

MapProperties ReadProperties(xml_node node) {
  MapProperties properties;
  for (const xml_node property : node.child("properties").children("property")) {
    // A value of several lines is written as the element's text instead of an attribute.
    properties.push_back({property.attribute("name").as_string(),
                          property.attribute("value").as_string(property.child_value())});
  }
  return properties;
}

MapObject ReadObject(const Document& document, xml_node node) {
  document.Require(!node.attribute("template"), node, "object templates are not supported");
  const Vec2 size = document.Pair(node, "width", "height");
  const float rotation = document.Number(node, "rotation");
  Vec2 corner = document.Pair(node, "x", "y");
  // An object shown as a tile is written by its bottom left corner.
  if (node.attribute("gid")) corner -= Vec2{0, size.y}.Rotated(rotation);

  MapObject object{.id = document.Whole(node, "id", 1),
                   .name = node.attribute("name").as_string(),
                   .type = TypeOf(node),
                   .box = {corner.x, corner.y, size.x, size.y},
                   .rotation = rotation,
                   .properties = ReadProperties(node),
                   .where = document.Where(node)};
  // If there is neither, the null node yields empty text and the points stay empty, which
  // ReadShape takes as a rectangle.
  const xml_node line = node.child("polyline") ? node.child("polyline") : node.child("polygon");
  for (const std::string_view point : Words(line.attribute("points").as_string())) {
    const auto parts = Split(point, ',');
    const auto x = ParseFloat(parts.front());
    const auto y = ParseFloat(parts.back());
    // The count has to be tested as well: for "5" front and back are the same part, and for
    // "1,2,3" the middle one would be lost.
    document.Require(parts.size() == 2 && x && y, line, "a point is written \"x,y\"");
    object.points.push_back({x.value_or(0), y.value_or(0)});
  }
  return object;
}

CollisionShape ReadShape(const Document& document, xml_node node) {
  MapObject object = ReadObject(document, node);
  const auto [x, y, width, height] = object.box;
  if (object.points.empty()) object.points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  // Turned about the object's own corner first and moved into the tile's space second; the other
  // order would swing the shape around the tile's corner. An unrotated box at (16, 0), 32 wide and
  // 64 high, gives (16, 0), (48, 0), (48, 64) and (16, 64).
  for (Vec2& point : object.points) point = point.Rotated(object.rotation) + Vec2{x, y};
  return {object.type, object.points};
}

TileLayer ReadLayer(const Document& document, xml_node node, const Map& map) {
  const xml_node data = node.child("data");
  document.Require(data.attribute("encoding").as_string() == std::string_view("csv"), node,
                   "a tile layer must be stored as CSV");
  document.Require(document.Pair(node, "offsetx", "offsety") == Vec2{}, node,
                   "a layer cannot have an offset");
  TileLayer layer{.name = node.attribute("name").as_string(), .where = document.Where(node)};
  for (const std::string_view cell : Split(data.child_value(), ',')) {
    // Text that is no number becomes -1, which the next test refuses.
    const std::int64_t gid = cell == "0" ? 0 : ParseInt64(cell).value_or(-1);
    // The upper limit is tested before the cast, so the number fits an int by the time FindTile
    // gets it.
    if (gid < 0 || gid > kLargestGid || (gid > 0 && !map.FindTile(static_cast<int>(gid)))) {
      Origin where = document.Where(data);
      where.line += 1 + static_cast<int>(layer.gids.size()) / map.columns;
      throw ContentError(where, gid > kLargestGid
                                    ? "a tile cannot be flipped or turned"
                                    : fmt::format("no tileset has a tile \"{}\"", Trim(cell)));
    }
    layer.gids.push_back(static_cast<int>(gid));
  }
  // Multiplied in 64 bits, as the product of two large int sizes could overflow.
  document.Require(std::ssize(layer.gids) == std::int64_t{map.columns} * map.rows, node,
                   "the layer is not the size of the map");
  return layer;
}

void ReadLayers(const Document& document, xml_node group, Map& map) {
  for (const xml_node node : group.children()) {
    const std::string_view kind = node.name();
    if (kind == "layer") map.layers.push_back(ReadLayer(document, node, map));
    // Groups are flattened: their layers and objects join the map's own lists in document order.
    // Nodes of other kinds are passed over.
    if (kind == "group") ReadLayers(document, node, map);
    if (kind != "objectgroup") continue;
    for (const xml_node object : node.children("object")) {
      map.objects.push_back(ReadObject(document, object));
    }
  }
}

}  // namespace

const UsedTileset* Map::TilesetOf(int gid) const {
  // Searching from the back finds the last tileset that starts at or before the number, which
  // relies on ascending firstGid values. With starts of 1 and 101, number 100 belongs to the first
  // and 101 to the second. Number 0 lies before both and gives null.
  const auto used = std::find_if(tilesets.rbegin(), tilesets.rend(),
                                 [&](const UsedTileset& set) { return set.firstGid <= gid; });
  return used == tilesets.rend() ? nullptr : &*used;
}

const Tile* Map::FindTile(int gid) const {
  const UsedTileset* used = TilesetOf(gid);
  if (!used) return nullptr;
  // Converts to the tileset's own id: number 105 in a tileset that starts at 101 is tile 4.
  const auto tile = used->tileset->tiles.find(gid - used->firstGid);
  return tile == used->tileset->tiles.end() ? nullptr : &tile->second;
}

Map Reader::ParseMap(std::string_view text, const std::string& file) {
  const Document document(text, file, "map");
  const xml_node root = document.Root();
  document.Require(root.attribute("orientation").as_string() == std::string_view("orthogonal") &&
                       !root.attribute("infinite").as_bool(),
                   root, "a map must be orthogonal and of fixed size");
  Map map{.columns = document.Whole(root, "width", 1),
          .rows = document.Whole(root, "height", 1),
          .tileSize = document.Pair(root, "tilewidth", "tileheight"),
          .properties = ReadProperties(root),
          .where = document.Where(root)};
  for (const xml_node node : root.children("tileset")) {
    document.Require(node.attribute("source"), node, "a tileset must be a file of its own");
    // Each tileset must start above the one before it, which keeps the order that TilesetOf needs.
    const int least = map.tilesets.empty() ? 1 : map.tilesets.back().firstGid + 1;
    map.tilesets.push_back({document.Whole(node, "firstgid", least),
                            ReadTileset(document.SourceOf(node), document.Where(node))});
  }
  ReadLayers(document, root, map);
  return map;
}

std::shared_ptr<const Tileset> Reader::ReadTileset(const std::string& file, Origin wantedAt) {
  // Each file is read once per Reader, and maps that use it share the result. A tileset that fails
  // to read throws before it is stored, so the next request tries again.
  if (const auto known = tilesets_.find(file); known != tilesets_.end()) return known->second;
  const auto text = ReadFile(file);
  // The error points at the place that asked for the tileset, as there is no file of its own to
  // point into.
  if (!text) throw ContentError(wantedAt, fmt::format("there is no tileset \"{}\"", file));

  const Document document(*text, file, "tileset");
  const xml_node root = document.Root();
  document.Require(root.child("image"), root, "a tileset must be cut from one image");
  Tileset tileset{.file = file,
                  .image = document.SourceOf(root.child("image")),
                  .tileCount = document.Whole(root, "tilecount", 1)};
  for (const xml_node node : root.children("tile")) {
    // Only tiles with an element of their own get an entry, and FindTile returns null for the
    // others. A repeated id adds its shapes to the same entry and replaces the type.
    Tile& tile = tileset.tiles[document.Whole(node, "id", 0)];
    tile.type = TypeOf(node);
    for (const xml_node shape : node.child("objectgroup").children("object")) {
      tile.shapes.push_back(ReadShape(document, shape));
    }
  }
  return tilesets_[file] = std::make_shared<const Tileset>(std::move(tileset));
}

}  // namespace engine::tmx
