/*
 * Draws a tile grid stored as rows of hexadecimal text, visiting only the cells whose sprites can
 * reach into the view. OnCreate measures the sprites and the grid once; WorldBounds and Draw rely
 * on those measurements, so it has to run before them. WriteRow produces the text that CellAt
 * reads back.
 */
#include "engine/tilemap/tile_renderer.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";
constexpr int kBase = 16;

int CellCount(const std::string& row) { return static_cast<int>(row.size() / 2); }

std::size_t CellAt(const std::string& row, int column) {
  // Takes lower case letters only, which is what kDigits holds.
  const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  const auto at = static_cast<std::size_t>(column) * 2;
  return static_cast<std::size_t>(digit(row[at]) * kBase + digit(row[at + 1]));
}

}  // namespace

void TileRenderer::Describe(Fields<TileRenderer>& fields) {
  fields.Inherit<Renderer>().Add("cellSize", &TileRenderer::cellSize_);
  fields.Add("sprites", &TileRenderer::sprites_).Add("rows", &TileRenderer::rows_);
}
REGISTER_COMPONENT(TileRenderer);

std::string TileRenderer::WriteRow(std::span<const int> cells) {
  while (!cells.empty() && cells.back() == 0) cells = cells.first(cells.size() - 1);
  std::string row;
  for (const int cell : cells) {
    // Two digits end at 255. Cell 26, for example, is written as "1a".
    if (cell >= kBase * kBase) throw std::length_error("a layer has too many different tiles");
    row += {kDigits[cell / kBase], kDigits[cell % kBase]};
  }
  return row;
}

void TileRenderer::CheckContent() const {
  Renderer::CheckContent();
  for (const std::string& row : rows_) {
    for (int column = 0; column < CellCount(row); ++column) {
      // Numbers count from 1, so one equal to the sprite count is still valid, and 0 passes as an
      // empty cell.
      if (CellAt(row, column) > sprites_.size()) throw std::out_of_range("a cell has no sprite");
    }
  }
}

void TileRenderer::OnCreate() {
  Vec2 low;
  Vec2 high;
  // Both corners start at the origin, so the reach takes in the pivot itself. A missing sprite
  // adds nothing to it.
  for (const Asset<Sprite>& sprite : sprites_) {
    const Rect frame = sprite ? sprite->Frame() : Rect{};
    low = {std::min(low.x, frame.x), std::min(low.y, frame.y)};
    high = {std::max(high.x, frame.Max().x), std::max(high.y, frame.Max().y)};
  }
  int columns = 0;
  for (const std::string& row : rows_) columns = std::max(columns, CellCount(row));
  const Vec2 cells{static_cast<float>(columns), static_cast<float>(rows_.size())};
  reach_ = Rect::Between(low, high);
  // The top row's pivots lie one cell below the origin, at the bottom of their cells, hence the
  // shift of the upper edge.
  frame_ = Rect::Between(low + Vec2{0, cellSize_}, high + cells * cellSize_);
}

Rect TileRenderer::WorldBounds() const {
  return (GetObject().World() * kPixelsToUnits).Bounds(frame_);
}

void TileRenderer::Draw(const View& view) const {
  const Paint paint = PaintIn(view);
  if (paint.tint.a <= 0) return;
  const Affine world = GetObject().DrawnWorld();
  const Affine place = view.Place(world);

  // The pivots, counted in cells, from which a sprite can reach into the view.
  const Rect seen = (world * kPixelsToUnits).Inverse().Bounds(view.worldArea);
  const Vec2 first = (seen.Min() - reach_.Max()) / cellSize_;
  const Vec2 last = (seen.Max() - reach_.Min()) / cellSize_;
  // With 64 pixel cells and sprites that just fill them, a view of y 100 to 300 gives 1.56 and
  // 5.69, so rows 1 to 4 are drawn. Columns need one more at the end because their pivots are on
  // the left edge, at column and not column + 1.
  const int endRow = std::min(static_cast<int>(rows_.size()), static_cast<int>(last.y));
  for (int row = std::max(0, static_cast<int>(first.y)); row < endRow; ++row) {
    const std::string& cells = rows_[row];
    const int endColumn = std::min(CellCount(cells), static_cast<int>(last.x) + 1);
    for (int column = std::max(0, static_cast<int>(first.x)); column < endColumn; ++column) {
      const std::size_t number = CellAt(cells, column);
      // Number 0 is tested first, as number - 1 would wrap around.
      if (number == 0 || number > sprites_.size() || !sprites_[number - 1]) continue;
      const Sprite& sprite = *sprites_[number - 1];
      const Vec2 pivot = Vec2{static_cast<float>(column), static_cast<float>(row + 1)} * cellSize_;
      const Vec2 corner = pivot - sprite.pivot;
      view.canvas.DrawStretched(sprite, {corner.x, corner.y, sprite.size.x, sprite.size.y}, place,
                                paint);
    }
  }
}

}  // namespace engine
