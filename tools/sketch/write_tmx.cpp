/*
 * Writes a map as TMX text by building an XML tree and saving it to a string. WriteTmx puts the
 * map's attributes and properties first, then the references to its tilesets, its tile layers and
 * one group with all objects. The ids announced at the root must agree with those handed out
 * further down. The target's path is needed just to work out the tilesets' paths; no file is
 * written here.
 */
#include <fmt/core.h>

#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "tools/sketch/draft.h"

namespace sketch {
namespace {

using engine::tmx::Map;
using pugi::xml_node;

void Set(xml_node node, const char* name, const auto& value) {
  node.append_attribute(name) = fmt::format("{}", value).c_str();
}

void AddProperties(xml_node node, const engine::MapProperties& properties) {
  if (properties.empty()) return;
  xml_node list = node.append_child("properties");
  for (const auto& [key, value] : properties) {
    const xml_node property = list.append_child("property");
    Set(property, "name", key);
    Set(property, "value", value);
  }
}

void AddTiles(xml_node node, const Map& map, const std::vector<int>& gids) {
  std::string csv;
  // Each row starts on a new line, and the last comma gives way to a line break: two columns with
  // gids 1 to 4 make "1,2," and "3,4". At least one cell is needed, as the text must not be empty
  // at that step.
  for (int cell = 0; cell < std::ssize(gids); ++cell) {
    if (cell % map.columns == 0) csv += '\n';
    csv += std::to_string(gids[cell]) + ',';
  }
  csv.back() = '\n';
  Set(node, "width", map.columns);
  Set(node, "height", map.rows);
  xml_node data = node.append_child("data");
  Set(data, "encoding", "csv");
  data.text() = csv.c_str();
}

void AddObject(xml_node node, const engine::tmx::MapObject& object) {
  // Rounds to hundredths of a pixel. Adding 0 turns a negative zero into a plain one, so -0.001 is
  // written as 0 and not as -0.
  const auto tidy = [](float pixels) { return std::round(pixels * 100) / 100 + 0; };
  Set(node, "id", object.id);
  if (!object.name.empty()) Set(node, "name", object.name);
  Set(node, "type", object.type);
  Set(node, "x", tidy(object.box.x));
  Set(node, "y", tidy(object.box.y));
  Set(node, "width", tidy(object.box.width));
  Set(node, "height", tidy(object.box.height));
  if (object.rotation != 0) Set(node, "rotation", object.rotation);
  AddProperties(node, object.properties);
}

}  // namespace

std::string WriteTmx(const Map& map, const std::string& file) {
  pugi::xml_document document;
  xml_node root = document.append_child("map");
  Set(root, "version", "1.8");
  Set(root, "orientation", "orthogonal");
  Set(root, "renderorder", "right-down");
  Set(root, "width", map.columns);
  Set(root, "height", map.rows);
  Set(root, "tilewidth", map.tileSize.x);
  Set(root, "tileheight", map.tileSize.y);
  Set(root, "infinite", 0);
  // Layers take the ids from 1 and the object group takes the one after them, so five layers use
  // up 1 to 6 and the next is 7. Change this along with addLayer.
  Set(root, "nextlayerid", map.layers.size() + 2);
  // Relies on the last object having the highest id.
  Set(root, "nextobjectid", map.objects.empty() ? 1 : map.objects.back().id + 1);
  AddProperties(root, map.properties);

  // A tileset's source is read relative to the map's own folder, so it depends on where the map
  // goes.
  const auto folder = std::filesystem::absolute(file).parent_path();
  for (const auto& [firstGid, tileset] : map.tilesets) {
    const xml_node node = root.append_child("tileset");
    Set(node, "firstgid", firstGid);
    Set(node, "source", std::filesystem::relative(tileset->file, folder).string());
  }
  int layerId = 0;
  const auto addLayer = [&](const char* kind, const std::string& name) {
    const xml_node node = root.append_child(kind);
    Set(node, "id", ++layerId);
    Set(node, "name", name);
    return node;
  };
  for (const auto& layer : map.layers) AddTiles(addLayer("layer", layer.name), map, layer.gids);
  xml_node objects = addLayer("objectgroup", "objects");
  for (const auto& object : map.objects) AddObject(objects.append_child("object"), object);

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

}  // namespace sketch
