#pragma once

// A sketch as it is written: see content/levels/README.md.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/tmx.h"

namespace sketch {

// "Type key=value ...". Lengths are tiles, y up.
struct Order {
  std::string type;
  std::string name;
  std::optional<engine::Vec2> size;
  engine::Vec2 offset;
  float angle = 0;
  engine::MapProperties properties;
  engine::Origin where;

  static Order Parse(std::string_view text, engine::Origin where);
};

using Legend = std::map<char, Order>;

struct Section {
  struct Row {
    std::string cells;
    engine::Origin where;
  };
  // From the bottom left cell.
  struct Extra {
    int column = 0;
    int row = 0;
    Order order;
  };

  int Width() const;

  std::vector<Row> rows;
  Legend legend;
  std::vector<Extra> extras;
};

struct Script {
  // The height of the view, rounded up.
  static constexpr int kFewestRows = 12;
  static constexpr std::string_view kTerrainCharacters = " .#/\\<>-%:";

  // Throws ContentError.
  static Script Parse(std::string_view text, const std::string& file);

  std::string look = "greenfield";
  std::string idea;
  int rows = kFewestRows;
  Legend legend;
  std::vector<Section> sections;
  engine::Origin where;
};

}  // namespace sketch
