/*
 * Turns a parsed sketch into a grid of cells and a list of objects. Layout::Of sizes the grid,
 * adds the level's edges and then lays the sections from left to right, each through its own
 * SectionLayer. A section's terrain must be laid before its objects, because placing an object
 * blanks out its characters, and the terrain step still reads them to mark cells as occupied and
 * to find their backing.
 */
#include "tools/sketch/layout.h"

#include <fmt/core.h>

#include <numeric>

namespace sketch {
namespace {

using content::kTilePixels;
using engine::ContentError;
using engine::Origin;
using engine::Rect;
using engine::Vec2;

// Tiles. The side edges reach above the map, since the camera may; a fall ends out of sight.
constexpr float kEdgeAboveMap = 30;
constexpr float kFallBelowMap = 2;
// Both the thickness of the bottom edge and how far it sticks out on either side.
constexpr float kBottomEdgeSize = 4;

Vec2 Tiles(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

bool IsTerrain(char c) { return Script::kTerrainCharacters.find(c) != std::string_view::npos; }

// `block` is in tiles from the top left.
void AddObject(Layout& layout, const Order& order, const Rect& block,
               const content::LevelRules& rules) {
  // A size in the order wins over the block's, and the block's over the type's. The block counts
  // only for a type that stretches, and only along a side longer than one tile.
  const content::ObjectType& type = rules.Type(order.type, order.where);
  Vec2 size = type.size;
  if (type.stretches && block.width > 1) size.x = block.width;
  if (type.stretches && block.height > 1) size.y = block.height;
  size = order.size.value_or(size);
  // The anchor is a fraction of the box. With anchor (0.5, 1), a block of one tile at (10, 5) and
  // a size of 2 by 3, the anchor lies at (10.5, 6) and the corner at (9.5, 3). An order's offset
  // counts upwards, hence the -1. The box turns about its corner, so the corner is moved to keep
  // the anchor in place.
  const Vec2 anchor = block.Min() + block.Size() * type.anchor + order.offset * Vec2{1, -1};
  const Vec2 corner = (anchor - (size * type.anchor).Rotated(-order.angle)) * kTilePixels;

  // Ids rise from the last object's and skip those reserved for stars, so they stay unique.
  int id = layout.objects.empty() ? 1 : layout.objects.back().id + 1;
  while (content::IsStarId(id)) ++id;
  // Subtracting the angle from 0 gives a plain 0 for an unturned object, where a minus sign would
  // give negative zero.
  layout.objects.push_back({.id = id,
                            .name = order.name,
                            .type = order.type,
                            .box = Rect::Between(corner, corner + size * kTilePixels),
                            .rotation = 0 - order.angle,
                            .properties = order.properties,
                            .where = order.where});
}

// Lays one section into the level.
class SectionLayer {
 public:
  // Sections stand on the level's bottom: 12 rows in a level of 20 start at row 8. The rows are
  // copied and padded with spaces to equal width, so they can be indexed freely and blanked out
  // later.
  SectionLayer(const Section& section, int left, Layout& layout)
      : section_(section),
        layout_(layout),
        left_(left),
        top_(layout.ground.Rows() - static_cast<int>(section.rows.size())),
        width_(section.Width()) {
    for (const Section::Row& row : section.rows) rows_.emplace_back(row.cells).resize(width_, ' ');
  }

  void LayTerrain() {
    const auto isGround = [](const std::string& row) {
      return row.find_first_not_of('#') == std::string::npos;
    };
    // A top row of unbroken ground is a roof, and the rows above it are filled up to the level's
    // top. A section of nothing but ground has no roof; one without rows counts as such too, so
    // rows_[0] is not reached.
    const bool roofed = !std::all_of(rows_.begin(), rows_.end(), isGround) && isGround(rows_[0]);
    for (int x = 0; x < width_; ++x) {
      for (int y = -top_; y < 0 && roofed; ++y) CellAt(x, y).form = Form::Solid;
      for (int y = 0; y < Height(); ++y) {
        CellAt(x, y) = {FormAt(x, y), BackingAt(x, y), !IsTerrain(At(x, y))};
      }
    }
  }

  // The legend is a copy, so a section's own symbols replace the general ones for that section
  // only.
  void LayObjects(Legend legend, const content::LevelRules& rules) {
    for (const auto& [symbol, order] : section_.legend) legend[symbol] = order;
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < Height(); ++y) {
        if (IsTerrain(At(x, y))) continue;
        const auto entry = legend.find(At(x, y));
        if (entry == legend.end()) Fail(x, y, "stands for nothing");
        const Order& order = entry->second;
        // Going down each column from the left, the first cell met of a block is its top left one,
        // as TakeBlock expects.
        const Rect block = TakeBlock(x, y, rules.Type(order.type, order.where).stretches);
        AddObject(layout_, order, block, rules);
      }
    }
    for (const auto& [column, row, order] : section_.extras) {
      // Extras count rows from the bottom: row 0 of a section with 12 rows starting at row 8 is
      // level row 19.
      const Vec2 corner = Tiles(left_ + column, top_ + Height() - 1 - row);
      AddObject(layout_, order, {corner.x, corner.y, 1, 1}, rules);
    }
  }

 private:
  int Height() const { return static_cast<int>(rows_.size()); }
  Cell& CellAt(int x, int y) { return layout_.ground.At(left_ + x, top_ + y); }
  // All around a section there counts as ground.
  char At(int x, int y) const {
    return x < 0 || x >= width_ || y < 0 || y >= Height() ? '#' : rows_[y][x];
  }

  [[noreturn]] void Fail(int x, int y, std::string_view reason) const {
    throw ContentError(section_.rows[y].where,
                       fmt::format("\"{}\" in column {} {}", At(x, y), x, reason));
  }

  Form FormAt(int x, int y) const {
    const char c = At(x, y);
    if (c == '#') return Form::Solid;
    if (c == '-') return Form::Ledge;
    if (std::string_view("/\\<>").find(c) == std::string_view::npos) return Form::Air;
    if (At(x, y + 1) != '#') Fail(x, y, "needs ground below it");
    if (c == '/') return Form::SlopeUp;
    if (c == '\\') return Form::SlopeDown;

    // Ramps pair up from the left, so \<\<\<\< reads low, high, low, high. In a run of three the
    // last has no partner and fails.
    bool isSecond = false;
    for (int before = x - 1; At(before, y) == c; --before) isSecond = !isSecond;
    if (!isSecond && At(x + 1, y) != c) Fail(x, y, "needs a second one beside it");
    if (c == '<') return isSecond ? Form::RampUpHigh : Form::RampUpLow;
    return isSecond ? Form::RampDownLow : Form::RampDownHigh;
  }

  // The first character that way which says what is behind a cell.
  char Behind(int x, int y, int stepX, int stepY) const {
    // This ends at the section's border at the latest, where At gives ground. A cell that is
    // itself one of these characters answers at once.
    while (std::string_view(" .#%:").find(At(x, y)) == std::string_view::npos) {
      x += stepX;
      y += stepY;
    }
    return At(x, y);
  }

  // A thing has the backing that is on both its sides, looking sideways first; ground hides it.
  Backing BackingAt(int x, int y) const {
    for (const auto& [stepX, stepY] : {std::pair{1, 0}, std::pair{0, 1}}) {
      const char one = Behind(x, y, stepX, stepY);
      const char other = Behind(x, y, -stepX, -stepY);
      const auto is = [&](char c) {
        return (one == c || one == '#') && (other == c || other == '#');
      };
      // Ground on both sides says nothing, so the next pass looks up and down. If that is ground
      // too, the result is Sky.
      if (is('#')) continue;
      if (is('%')) return Backing::Cave;
      // Open sky on one side is enough for Sky. Cave next to wall gives Wall, since Cave needs
      // both sides to agree or be ground.
      const bool isWalled = std::string{one, other}.find_first_of(" .") == std::string::npos;
      return isWalled ? Backing::Wall : Backing::Sky;
    }
    return Backing::Sky;
  }

  // Blanks out the cell, or the rectangle of its character that starts there.
  Rect TakeBlock(int x, int y, bool stretches) {
    const char symbol = At(x, y);
    int width = 1;
    int height = 1;
    while (stretches && At(x + width, y) == symbol) ++width;
    const std::string run(width, symbol);
    // The first row sets the width, and lower rows join only if they match it in full. Two equal
    // characters above three make a block of 2 by 2 and leave the third for an object of its own.
    while (stretches && y + height < Height() && rows_[y + height].substr(x, width) == run)
      ++height;
    // Blanked cells are passed over by LayObjects, so a block yields one object.
    for (int row = y; row < y + height; ++row) rows_[row].replace(x, width, width, ' ');
    return Rect::Between(Tiles(left_ + x, top_ + y), Tiles(left_ + x + width, top_ + y + height));
  }

  const Section& section_;
  Layout& layout_;
  int left_;
  int top_;
  int width_;
  std::vector<std::string> rows_;
};

Legend WholeLegend(const Script& script, const content::LevelRules& rules) {
  Legend legend = script.legend;
  for (const auto& [name, type] : rules.Types()) {
    for (const auto& [symbol, settings] : type.symbols.Members()) {
      if (IsTerrain(symbol.front())) settings.Fail("this character is terrain");
      // Emplace keeps what is already there, so the script's own legend wins over the symbols of
      // the rules.
      legend.emplace(symbol.front(),
                     Order::Parse(name + " " + settings.AsText(), settings.Where()));
    }
  }
  return legend;
}

void AddEdges(Layout& layout, Origin where, const content::LevelRules& rules) {
  const auto [width, height] = Tiles(layout.ground.Columns(), layout.ground.Rows());
  // For a level 20 tiles high this is 30 + 20 + 2 = 52, from 30 above the map down to the top of
  // the bottom edge.
  const float side = kEdgeAboveMap + height + kFallBelowMap;
  for (const auto& [name, box] : {
           std::pair{"LeftEdge", Rect{-1, -kEdgeAboveMap, 1, side}},
           std::pair{"RightEdge", Rect{width, -kEdgeAboveMap, 1, side}},
           std::pair{"BottomEdge", Rect{-kBottomEdgeSize, height + kFallBelowMap,
                                        width + 2 * kBottomEdgeSize, kBottomEdgeSize}},
       }) {
    AddObject(layout, {.type = name, .size = box.Size(), .where = where}, box, rules);
  }
}

}  // namespace

Layout Layout::Of(const Script& script, const content::LevelRules& rules) {
  const int columns = std::accumulate(script.sections.begin(), script.sections.end(), 0,
                                      [](int sum, const Section& s) { return sum + s.Width(); });
  // Checked before the ground is made, since Ground clamps to its last column and needs at least
  // one.
  if (columns == 0) throw ContentError(script.where, "the sketch has no rows");
  Layout layout{Ground(columns, script.rows), {}};
  AddEdges(layout, script.where, rules);

  const Legend legend = WholeLegend(script, rules);
  int left = 0;
  for (const Section& section : script.sections) {
    SectionLayer layer(section, left, layout);
    layer.LayTerrain();
    layer.LayObjects(legend, rules);
    left += section.Width();
  }
  return layout;
}

}  // namespace sketch
