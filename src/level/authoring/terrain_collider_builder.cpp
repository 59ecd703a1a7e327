/*
 * Turns a mesh of right triangles into outlines for a polygon collider when the component is
 * created. A table read from disk gives each triangle a kind by its texture corners, and the
 * triangle then goes to a piece that it touches, or starts a new one. A piece holds the edges that
 * its triangles do not share. Walking those edges gives an ordered path, which is thinned on
 * straight runs before the collider gets it.
 */
#include "level/authoring/terrain_collider_builder.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

constexpr std::size_t kTableFields = 12;
constexpr std::size_t kKindField = 2;
constexpr std::size_t kFirstCornerField = 4;
constexpr int kSlopeKind = 1;

// The sum of three texture coordinates, each rounded to millionths, so that sums compare exactly.
using UvSum = std::pair<long, long>;
using KindTable = std::map<UvSum, int>;

struct triangle {
  std::array<Vec2, 3> v;
  int type = 0;
};

struct edge {
  std::array<Vec2, 2> v;
  int type = 0;
};

// A connected piece of terrain, and its border.
struct chunck {
  std::vector<triangle> t;
  std::vector<edge> e;
};

// Squared distance against 1e-10, so points closer than 0.00001 units count as one.
bool Same(Vec2 a, Vec2 b) { return Dot(a - b, a - b) < 1e-10f; }

bool Holds(const auto& points, Vec2 point) {
  return std::ranges::any_of(points, [&](Vec2 other) { return Same(other, point); });
}

// Addition makes the key independent of the order in which a triangle lists its vertices. Rounding
// comes before adding: 0.25, 0.5 and 0.125 give 250000 + 500000 + 125000 = 875000 in any order.
UvSum SumOf(Vec2 a, Vec2 b, Vec2 c) {
  const auto millionths = [](double value) { return std::lrint(value * 1e6); };
  return {millionths(a.x) + millionths(b.x) + millionths(c.x),
          millionths(a.y) + millionths(b.y) + millionths(c.y)};
}

KindTable ReadTable(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw MissingObject("terrain table " + path);
  KindTable uvHash;
  for (int number = 0; const std::string_view line : Split(*text, '\n')) {
    ++number;
    const std::vector<std::string_view> fields = Split(Trim(line), ',');
    // Lines with another number of fields, such as blank ones, are skipped but still counted, so
    // the line number in an error matches the file.
    if (fields.size() != kTableFields) continue;

    const auto checked = [&](auto parsed) {
      if (!parsed) throw ContentError(Origin::At(path, number), "a field is not a number");
      return *parsed;
    };
    const auto corner = [&](std::size_t index) {
      const std::size_t field = kFirstCornerField + 2 * index;
      return Vec2{checked(ParseFloat(fields[field])), checked(ParseFloat(fields[field + 1]))};
    };
    const int kind = checked(ParseInt(fields[kKindField]));
    // A tile is drawn as two triangles, so a line gives two keys for one kind: corners 0, 1, 3 and
    // corners 0, 1, 2. Corner 3 is read from fields 10 and 11, the last two.
    for (const Vec2 third : {corner(3), corner(2)}) {
      if (!uvHash.emplace(SumOf(corner(0), corner(1), third), kind).second) {
        throw ContentError(Origin::At(path, number), "these texture corners are listed twice");
      }
    }
  }
  return uvHash;
}

// The corner level with the right angle, the one above or below it, then the right angle itself.
std::optional<std::array<Vec2, 3>> Ordered(const std::array<Vec2, 3>& corners) {
  // Tries each corner as the right angle, which must share its height with one neighbour and its x
  // with the other. For (0,0), (1,0), (0,1) the first try fits and gives (1,0), (0,1), (0,0).
  // Without a right angle along the axes there is no result.
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec2 right = corners[i];
    const Vec2 a = corners[(i + 1) % 3];
    const Vec2 b = corners[(i + 2) % 3];
    if (Same({b.x, a.y}, right)) return std::array{a, b, right};
    if (Same({a.x, b.y}, right)) return std::array{b, a, right};
  }
  return std::nullopt;
}

// Pieces are never merged: a triangle that bridges two joins the first.
chunck& PieceFor(const triangle& added, std::vector<chunck>& pieces) {
  // The order of the corners decides before the order of the pieces. The returned reference holds
  // only until the next call, as a new piece may move the vector's storage.
  for (const Vec2 corner : added.v) {
    for (chunck& piece : pieces) {
      if (std::ranges::any_of(piece.t, [&](const triangle& t) { return Holds(t.v, corner); })) {
        return piece;
      }
    }
  }
  return pieces.emplace_back();
}

// An edge that two triangles share is inside the piece, so the second cancels the first.
void AddTriangle(const triangle& added, chunck& piece) {
  piece.t.push_back(added);
  const auto& [a, b, c] = added.v;
  for (const std::array<Vec2, 2>& ends : {std::array{a, b}, std::array{a, c}, std::array{b, c}}) {
    const auto shared = [&](const edge& e) { return Holds(e.v, ends[0]) && Holds(e.v, ends[1]); };
    // Two halves of a square tile show the effect: the first adds three edges, the second removes
    // the diagonal and adds two, which leaves the four sides.
    if (std::erase_if(piece.e, shared) == 0) piece.e.push_back({ends, added.type});
  }
}

// Takes the edges by value because each step uses one up, which also guarantees an end. The path
// stops when no remaining edge touches the current point; the starting point is not repeated at
// the close.
std::vector<Vec2> Walk(std::vector<edge> tempList) {
  if (tempList.empty()) return {};
  Vec2 at = tempList.front().v[0];
  std::vector<Vec2> path{at};
  for (int previousKind = 0;;) {
    const auto next = std::ranges::find_if(tempList, [&](const edge& e) { return Holds(e.v, at); });
    if (next == tempList.end()) return path;
    at = next->v[Same(next->v[0], at) ? 1 : 0];
    if (!Holds(path, at)) {
      // With two slope edges (0,0)-(1,1) and (1,1)-(2,2), the second step removes (1,1) before
      // adding (2,2). The kind starts at 0, so the first step cannot remove the starting point.
      if (previousKind == kSlopeKind && next->type == kSlopeKind) path.pop_back();
      path.push_back(at);
    }
    previousKind = next->type;
    tempList.erase(next);
  }
}

// Drops the points that lie between their neighbours on a level or upright line, but the first.
std::vector<Vec2> Straightened(const std::vector<Vec2>& path) {
  std::vector<Vec2> kept;
  bool keptOne = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto inLine = [&](float Vec2::* axis) {
      return path[i - 1].*axis == path[i].*axis && path[i + 1].*axis == path[i].*axis;
    };
    // The index tests must come first, since inLine reads both neighbours. The ends of the path
    // are therefore kept. Coordinates are compared exactly here, without the tolerance of Same.
    const bool between = i > 0 && i + 1 < path.size() && (inLine(&Vec2::x) || inLine(&Vec2::y));
    // The flag changes only at a point in between. Along (0,0), (1,0), (2,0), (3,0) the point
    // (1,0) stays and (2,0) goes.
    if (!between || !std::exchange(keptOne, true)) kept.push_back(path[i]);
  }
  return kept;
}

}  // namespace

void TerrainMesh::Describe(Fields<TerrainMesh>& fields) {
  fields.Add("vertices", &TerrainMesh::vertices)
      .Add("uv", &TerrainMesh::uv)
      .Add("triangles", &TerrainMesh::triangles);
}

void zzz::Describe(Fields<zzz>& fields) {
  fields.Add("m", &zzz::m).Add("pc", &zzz::pc).Add("type", &zzz::type);
  fields.Add("projectFolder", &zzz::projectFolder);
}
REGISTER_COMPONENT(zzz);

void zzz::OnCreate() {
  const KindTable uvHash =
      ReadTable(projectFolder + "/z_Editor_Scene/zzz_" + EnumName(type) + ".csv");

  std::vector<chunck> chunckList;
  // One or two indices left over at the end are ignored, while an index outside the vertices or
  // texture coordinates makes at() throw.
  for (std::size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    const int a = m.triangles[i];
    const int b = m.triangles[i + 1];
    const int c = m.triangles[i + 2];
    const auto corners = Ordered({m.vertices.at(a), m.vertices.at(b), m.vertices.at(c)});
    if (!corners) continue;
    const auto kind = uvHash.find(SumOf(m.uv.at(a), m.uv.at(b), m.uv.at(c)));
    // A texture sum that is not in the table gives kind 0, which is no slope.
    const triangle added{*corners, kind != uvHash.end() ? kind->second : 0};
    AddTriangle(added, PieceFor(added, chunckList));
  }

  std::vector<std::vector<Vec2>> paths;
  for (const chunck& piece : chunckList) paths.push_back(Straightened(Walk(piece.e)));
  pc->SetPaths(std::move(paths));
}

}  // namespace quib
