#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Joins polygons that meet along level or upright sides, such as the shapes of neighbouring tiles,
// into the outlines of the areas they cover together. Corners are rounded to whole numbers, and the
// polygons must not overlap.
class OutlineMerger {
 public:
  void Add(std::span<const Vec2> polygon, Vec2 offset);
  // A hole has an outline of its own. No corner lies in the middle of a straight stretch.
  std::vector<std::vector<Vec2>> Outlines() const;

 private:
  // Where along a level or upright line a side begins or ends. Opposite sides cancel out.
  struct SideEnd {
    bool upright = false;
    int line = 0;
    int along = 0;
    int change = 0;

    auto operator<=>(const SideEnd&) const = default;
  };
  struct Side {
    Vec2 from;
    Vec2 to;
  };

  std::vector<Side> OuterSides() const;

  std::vector<SideEnd> ends_;
  std::vector<Side> slanted_;
};

}  // namespace engine
