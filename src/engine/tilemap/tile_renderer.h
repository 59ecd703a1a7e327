#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Draws a grid of sprites that runs right and down from its object. Each has its pivot on the
// bottom left corner of its cell, and may reach beyond the cell.
class TileRenderer final : public Renderer {
 public:
  static void Describe(Fields<TileRenderer>& fields);
  // The text for one entry of the field "rows": two hexadecimal digits a cell, which count
  // "sprites" from 1. Empty cells are 0, and left out at the end. Throws for a number that does not
  // fit.
  static std::string WriteRow(std::span<const int> cells);

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;

  void OnCreate() override;
  void CheckContent() const override;

 private:
  // Pixels.
  float cellSize_ = 64;
  std::vector<Asset<Sprite>> sprites_;
  std::vector<std::string> rows_;
  // Pixels, y down: what any sprite covers around its pivot, and what all cover together.
  Rect reach_;
  Rect frame_;
};

}  // namespace engine
