/*
 * Draws small pictures in characters, feeds each cell to the merger as a polygon and compares the
 * number of corners in each resulting outline. Cells are two units wide, so the low block's edge
 * at half height falls on a whole number.
 */
#include "engine/tilemap/outline_merger.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// The corner counts of the outlines of a picture: '#' is a square, '/' half of one, 'o' a low
// block.
std::vector<std::size_t> CornerCounts(const std::vector<std::string>& rows) {
  const std::map<char, std::vector<Vec2>> shapes{{'#', {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
                                                 {'/', {{0, 2}, {2, 2}, {2, 0}}},
                                                 {'o', {{0, 1}, {2, 1}, {2, 2}, {0, 2}}},
                                                 {' ', {}}};
  OutlineMerger merger;
  Vec2 corner;
  for (const std::string& row : rows) {
    for (const char cell : row) {
      merger.Add(shapes.at(cell), corner);
      corner.x += 2;
    }
    corner = {0, corner.y + 2};
  }
  std::vector<std::size_t> counts;
  for (const auto& outline : merger.Outlines()) counts.push_back(outline.size());
  return counts;
}

TEST(OutlineMerger, KeepsOnlyTheCornersOfWhatTheShapesCoverTogether) {
  using testing::ElementsAre;
  EXPECT_THAT(CornerCounts({"####", "####"}), ElementsAre(4));
  // The two slopes join into one straight edge from (0, 4) to (4, 0), so the point where they meet
  // is no corner.
  EXPECT_THAT(CornerCounts({" /#", "/##"}), ElementsAre(4));
  // The step between the low block and the square adds two corners to the four of a rectangle.
  EXPECT_THAT(CornerCounts({"o#"}), ElementsAre(6));
  // The outer edge and the hole are separate outlines.
  EXPECT_THAT(CornerCounts({"###", "# #", "###"}), ElementsAre(4, 4));
  // Squares that touch only at a corner are not joined.
  EXPECT_THAT(CornerCounts({"# #", " # ", "# #"}), ElementsAre(4, 4, 4, 4, 4));
}

}  // namespace
}  // namespace engine
