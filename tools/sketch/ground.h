#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sketch {

// Up and down are as seen going right. A ramp is a slope of two cells.
enum class Form : std::uint8_t {
  Air,
  Ledge,
  Solid,
  SlopeUp,
  SlopeDown,
  RampUpLow,
  RampUpHigh,
  RampDownHigh,
  RampDownLow,
};

enum class Backing : std::uint8_t { Sky, Wall, Cave };

constexpr bool IsSlope(Form form) { return form > Form::Solid; }

struct Cell {
  Form form = Form::Air;
  Backing backing = Backing::Sky;
  // Part of an object's box.
  bool occupied = false;
};

// A level's cells, x from the left and y from the top. Beyond the border its cells repeat.
class Ground {
 public:
  Ground(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  std::size_t IndexOf(int x, int y) const {
    return std::clamp(y, 0, rows_ - 1) * columns_ + std::clamp(x, 0, columns_ - 1);
  }
  Cell& At(int x, int y) { return cells_[IndexOf(x, y)]; }
  const Cell& At(int x, int y) const { return cells_[IndexOf(x, y)]; }
  Form FormAt(int x, int y) const { return At(x, y).form; }

  void ForEachPlace(auto visit) const {
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) visit(x, y);
    }
  }
  // Whether it holds for every cell of the block with that top left cell.
  bool All(int left, int top, int width, int height, auto holds) const {
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) {
        if (!holds(At(x, y))) return false;
      }
    }
    return true;
  }

 private:
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

inline bool IsSolid(const Cell& cell) { return cell.form == Form::Solid; }

}  // namespace sketch
