#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace routes {

// A tile, counted from the map's bottom left. The hero is in the cell that holds its feet.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
};

// A rough picture of a level, good enough to say which way to try. What really works is left to
// the game.
struct Chart {
  enum Mark : std::uint8_t {
    kSolid = 1,
    kBrick = 2,    // solid, but may break
    kFooting = 4,  // the hero can stand or hold on here, at least at times
    kSpring = 8,
    kDanger = 16,
    kFloor = 32,  // the ground under it never moves, so it cannot be left downwards
  };
  // A pipe or a cannon.
  struct Link {
    Cell from;
    Cell to;
  };

  bool Contains(Cell c) const { return c.x >= 0 && c.x < columns && c.y >= 0 && c.y < rows; }
  int IndexOf(Cell c) const { return c.y * columns + c.x; }
  bool Has(Cell c, int mark) const { return Contains(c) && (marks[IndexOf(c)] & mark) != 0; }
  Cell CellAt(engine::Vec2 world) const;
  engine::Vec2 CornerOf(Cell c) const;

  engine::Vec2 origin;
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> marks;
  std::vector<Link> links;
};

// How far it is to one place from every cell of a chart, for a hero that runs, jumps and falls.
class Ways {
 public:
  // Where the hero is, and how much of its flight it has used up: half tiles, from 0 on the ground.
  struct Spot {
    Cell cell;
    int air = 0;
  };
  // A hero that can rise no more.
  static constexpr int kAirAtTop = 10;
  static constexpr float kUnreachable = 5000;

  Ways(const Chart& chart, Cell goal);

  // In tiles, with extras for what is risky or doubtful.
  float Distance(Spot spot) const;
  // The spot itself at the goal, and where no way leads on.
  Spot Next(Spot spot) const;

 private:
  int IndexOf(Spot spot) const;
  Spot SpotAt(int index) const;
  template <class Visit>
  void ForEachMove(Spot from, Visit visit) const;

  const Chart& chart_;
  std::vector<float> distances_;
};

}  // namespace routes
