#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace engine {
class PolygonCollider;
}

namespace quib {

NAMED_ENUM(zzzType, green, desert, snow, hell, sky);

// Right triangles on a tile grid.
struct TerrainMesh {
  static void Describe(Fields<TerrainMesh>& fields);

  std::vector<Vec2> vertices;
  std::vector<Vec2> uv;        // One for each vertex.
  std::vector<int> triangles;  // Three vertex indices each.
};

// An authoring tool. When it is created it gives the collider `pc` one outline for each connected
// piece of the mesh `m`.
//
// A tile's kind comes from <projectFolder>/z_Editor_Scene/zzz_<type>.csv, whose lines have twelve
// fields: the third is the kind, and the last eight are the tile's four texture corners. A run of
// edges of kind 1, a slope, keeps only its ends.
class zzz final : public Component {
 public:
  static void Describe(Fields<zzz>& fields);

  void OnCreate() override;

  TerrainMesh m;
  Ref<PolygonCollider> pc;
  zzzType type = zzzType::green;
  std::string projectFolder;
};

}  // namespace quib
