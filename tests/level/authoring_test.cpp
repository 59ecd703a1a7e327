/*
 * Builds collider outlines from triangle meshes and a table of slope tiles, and probes for ground
 * around a box. The terrain tests collect triangles in a shared mesh, and each build writes the
 * table, makes a new terrain object and returns its paths. The probe test moves one ledge around a
 * walker and reads the flags after a frame.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "level/authoring/edge_checker.h"
#include "level/authoring/terrain_collider_builder.h"
#include "tests/support/test_engine.h"
#include "varnok/io_util.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Path = std::vector<Vec2>;

// The last eight numbers are the corners of a texture square from (0, 0) to (0.1, 0.1), which is
// where Add puts the triangles marked as slope.
constexpr const char* kSlopeLine = "0,slope,1,,0,0,0.1,0,0.1,0.1,0,0.1\r\n";

class TerrainBuilder : public testing::Test {
 protected:
  // The lower right half of the tile at (x, y).
  void AddHalf(float x, float y, bool slope) { Add({{x, y}, {x + 1, y}, {x + 1, y + 1}}, slope); }
  void AddTile(float x, float y) {
    AddHalf(x, y, false);
    Add({{x, y}, {x, y + 1}, {x + 1, y + 1}}, false);
  }
  // Each corner gets a vertex of its own, so neighbouring triangles share positions but no
  // indices, and inner edges can be found only by position.
  void Add(const Path& corners, bool slope) {
    for (const Vec2 corner : corners) {
      mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
      mesh.vertices.push_back(corner);
      // For the half tile at (1, 1) the corners give (0, 0), (0.1, 0) and (0.1, 0.1), inside the
      // square of kSlopeLine; other triangles sit at (0.9, 0.9), outside it.
      mesh.uv.push_back(slope ? (corner - corners[0]) * 0.1f : Vec2{0.9f, 0.9f});
    }
  }

  // The table, the mesh and the collider must be ready before the builder is added, because the
  // paths are read right afterwards without running a frame.
  std::vector<Path> Build(const std::string& table) {
    varnok::IOUtil::WriteAllBytes(DataPath("z_Editor_Scene/zzz_snow.csv"), table);
    Object& terrain = Object::Create("terrain");
    auto builder = std::make_unique<zzz>();
    builder->m = mesh;
    builder->pc = terrain.Add<PolygonCollider>();
    builder->type = zzzType::snow;
    builder->projectFolder = engine.dataFolder.Path();
    terrain.Add(std::move(builder));
    return terrain.Require<PolygonCollider>().Paths();
  }

  TestEngine engine;
  TerrainMesh mesh;
};

// The tiles at 0, 1 and 2 merge into one piece, losing their diagonals and the sides at x = 1 and
// x = 2. The tile at 5 stays apart, and the triangle without an upright side gives no path.
TEST_F(TerrainBuilder, OutlinesEachPieceWithoutInnerEdgesOrSkewTriangles) {
  for (const float x : {0.0f, 1.0f, 2.0f, 5.0f}) AddTile(x, 0);
  Add({{9, 0}, {11, 0}, {10, 3}}, false);
  // Of the points along straight sides, only the first is left.
  EXPECT_THAT(Build("a,heading\n"), ElementsAre(Path{{0, 0}, {1, 0}, {3, 0}, {3, 1}, {0, 1}},
                                                Path{{5, 0}, {6, 0}, {6, 1}, {5, 1}}));
}

TEST_F(TerrainBuilder, KeepsOnlyTheEndsOfARunOfSlopeEdges) {
  AddTile(1, 0);
  AddTile(2, 0);
  AddTile(2, 1);
  AddTile(3, 0);
  AddTile(3, 1);
  AddTile(3, 2);
  AddHalf(1, 1, true);
  AddHalf(2, 2, true);
  // The slope runs from (1, 1) to (3, 3). Without a table its middle point (2, 2) stays; with the
  // slope line only the two ends do.
  EXPECT_THAT(Build("").at(0), testing::Contains(Vec2{2, 2}));
  EXPECT_EQ(Build(kSlopeLine).at(0), (Path{{1, 0}, {2, 0}, {4, 0}, {4, 3}, {3, 3}, {1, 1}}));

  // The same line twice is reported with the number of the second one, and the exception goes to
  // the engine instead of leaving Build.
  Build(std::string(kSlopeLine) + kSlopeLine);
  EXPECT_THAT(engine.TakeExceptions(), ElementsAre(HasSubstr("zzz_snow.csv:2")));
}

TEST(EdgeProbes, FindGroundWithinReachOfEachPointButNotTheirOwnObject) {
  TestEngine engine;
  Object& walker = Object::Create("walker");
  walker.Add<BoxCollider>();
  EdgeChecker& checker = walker.Add<EdgeChecker>();
  checker.groundLayerMask = LayerMask::Of(10);

  // A ledge 0.1 below the left of the walker, which only the slanted ray of that corner reaches.
  Object& ledge = Object::Create("ledge");
  ledge.SetLayer(10);
  ledge.SetPosition({-1.08f, -1.1f});
  const BoxCollider& ground = ledge.Add<BoxCollider>();
  engine.RunFrames(1);
  EXPECT_TRUE(checker.isHitBottomLeft);
  EXPECT_FALSE(checker.isHitBottomCenter || checker.isHitBottomRight || checker.isHitTopLeft);
  EXPECT_EQ(checker.GetHitInfo(EdgeChecker::Edge::Bottom, EdgeChecker::Pos::Min), &ground);

  // The ledge now covers heights 0.2 to 1.2, so it is beside the walker's top right corner but
  // above its centre.
  ledge.SetPosition({1.15f, 0.7f});
  engine.RunFrames(1);
  EXPECT_TRUE(checker.isHitRightTop);
  EXPECT_FALSE(checker.isHitRightCenter || checker.isHitBottomLeft);

  // With the ledge inactive, the walker's own box is all that is left on the ground layer, and no
  // probe may report it.
  ledge.SetActive(false);
  walker.SetLayer(10);
  engine.RunFrames(1);
  EXPECT_FALSE(checker.isHitRightTop || checker.isHitTopCenter || checker.isHitLeftBottom);
}

}  // namespace
}  // namespace quib
