/*
 * Merges polygons by cancelling the sides they share and chaining what is left into closed loops.
 * Add turns every polygon the same way round, so that a shared side is entered once in each
 * direction. OuterSides sums these entries line by line, and Outlines walks from side to side by
 * their end points.
 */
#include "engine/tilemap/outline_merger.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Whole numbers make corners that meet exactly equal, as the cancelling and the lookup by point
// need.
Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

std::vector<Vec2> CornersOnly(const std::vector<Vec2>& loop) {
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Vec2 before = loop[(i + loop.size() - 1) % loop.size()];
    const Vec2 after = loop[(i + 1) % loop.size()];
    // A zero cross product means that the path goes straight on here, as where two tiles' edges
    // join.
    if (Cross(loop[i] - before, after - loop[i]) != 0) corners.push_back(loop[i]);
  }
  return corners;
}

}  // namespace

void OutlineMerger::Add(std::span<const Vec2> polygon, Vec2 offset) {
  // Twice the signed area; its sign tells which way round the polygon runs.
  float turning = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    turning += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  }
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 from = Rounded(polygon[i] + offset);
    Vec2 to = Rounded(polygon[(i + 1) % polygon.size()] + offset);
    if (turning < 0) std::swap(from, to);
    const bool upright = from.x == to.x;
    if (!upright && from.y != to.y) {
      // Slanted sides take no part in the cancelling and come out as they went in.
      slanted_.push_back({from, to});
      continue;
    }
    const auto line = static_cast<int>(upright ? from.x : from.y);
    // A side from 0 to 10 enters +1 at 0 and -1 at 10; one from 10 to 0 enters the opposite, so
    // together they sum to zero.
    ends_.push_back({upright, line, static_cast<int>(upright ? from.y : from.x), 1});
    ends_.push_back({upright, line, static_cast<int>(upright ? to.y : to.x), -1});
  }
}

std::vector<OutlineMerger::Side> OutlineMerger::OuterSides() const {
  std::vector<SideEnd> ends = ends_;
  std::sort(ends.begin(), ends.end());
  const auto pointOf = [](const SideEnd& end) {
    const Vec2 point{static_cast<float>(end.along), static_cast<float>(end.line)};
    return end.upright ? Vec2{point.y, point.x} : point;
  };

  std::vector<Side> sides = slanted_;
  // How many more sides run forwards than backwards here; none at the end of each line.
  int forwards = 0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    forwards += ends[i].change;
    // All ends at one point are summed before a side is made. A side from 0 to 10 against one from
    // 6 to 2 leaves 0 to 2 and 6 to 10.
    if (forwards == 0 || ends[i].along == ends[i + 1].along) continue;
    const Vec2 near = pointOf(ends[i]);
    const Vec2 far = pointOf(ends[i + 1]);
    sides.push_back(forwards > 0 ? Side{near, far} : Side{far, near});
  }
  return sides;
}

std::vector<std::vector<Vec2>> OutlineMerger::Outlines() const {
  std::multimap<std::pair<float, float>, Side> unwalked;
  for (const Side& side : OuterSides()) unwalked.emplace(std::pair{side.from.x, side.from.y}, side);

  std::vector<std::vector<Vec2>> outlines;
  while (!unwalked.empty()) {
    std::vector<Vec2> loop;
    for (auto next = unwalked.begin(); next != unwalked.end();) {
      const Side side = unwalked.extract(next).mapped();
      loop.push_back(side.from);
      if (side.to == loop.front()) break;
      // Where two areas touch at a corner, the sharpest turn inwards keeps them apart.
      const auto turn = [&](const auto& entry) {
        return AngleDelta((side.to - side.from).Angle(), (entry.second.to - side.to).Angle());
      };
      const auto [first, last] = unwalked.equal_range({side.to.x, side.to.y});
      if (first == last) break;
      next = std::max_element(first, last, [&](auto& a, auto& b) { return turn(a) < turn(b); });
    }
    // Fewer than three corners enclose no area.
    if (auto corners = CornersOnly(loop); corners.size() > 2)
      outlines.push_back(std::move(corners));
  }
  return outlines;
}

}  // namespace engine
