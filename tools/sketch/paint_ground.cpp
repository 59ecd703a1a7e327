// A tile's name says where its ground ends: "ground_tl" is open at the top and on the left, and
// "_se" adds an inner corner at the south-east. "core_sw_se" has the darker, deep ground in those
// corners.
#include <array>

#include "tools/content/maps/level_rules.h"
#include "tools/sketch/painter.h"

namespace sketch {
namespace {

struct Corner {
  const char* name;
  int x;
  int y;
};
constexpr std::array kCorners{Corner{"_nw", -1, -1}, Corner{"_ne", 1, -1}, Corner{"_sw", -1, 1},
                              Corner{"_se", 1, 1}};

// In the order of Form.
constexpr std::array kSlopeNames{"slope_up",     "slope_down",     "ramp_up_low",
                                 "ramp_up_high", "ramp_down_high", "ramp_down_low"};

// The deep ground keeps this many cells from the air.
constexpr int kCoreDepth = 2;

// `side` is -1 for a cell's left side and 1 for its right.
bool IsFullOn(int side, Form form) {
  if (form == Form::Solid) return true;
  return side > 0 ? form == Form::SlopeUp || form == Form::RampUpHigh
                  : form == Form::SlopeDown || form == Form::RampDownHigh;
}

bool RunsOutOn(int side, Form form) {
  return side < 0 ? form == Form::SlopeUp || form == Form::RampUpLow
                  : form == Form::SlopeDown || form == Form::RampDownLow;
}

bool IsOpen(const Ground& ground, int x, int y, int toX, int toY) {
  const Form neighbour = ground.FormAt(x + toX, y + toY);
  if (toX != 0) return !IsFullOn(-toX, neighbour);
  return toY < 0 ? neighbour < Form::Solid : neighbour != Form::Solid;
}

std::string OpenSides(const Ground& ground, int x, int y) {
  std::string sides;
  if (IsOpen(ground, x, y, 0, -1)) sides += 't';
  if (IsOpen(ground, x, y, 1, 0)) sides += 'r';
  if (IsOpen(ground, x, y, 0, 1)) sides += 'b';
  if (IsOpen(ground, x, y, -1, 0)) sides += 'l';
  return sides.empty() ? "" : "_" + sides;
}

bool HasInnerCorner(const Ground& ground, int x, int y, const Corner& corner) {
  if (IsOpen(ground, x, y, corner.x, 0) || IsOpen(ground, x, y, 0, corner.y)) return false;
  const Form across = ground.FormAt(x + corner.x, y + corner.y);
  if (corner.y > 0) return !IsFullOn(-corner.x, across);
  // At the foot of a slope the cap simply carries on.
  if (RunsOutOn(corner.x, ground.FormAt(x, y - 1))) return false;
  return across < Form::Solid || RunsOutOn(-corner.x, across);
}

class GroundPainter {
 public:
  GroundPainter(const Ground& ground, Painter& painter) : ground_(ground), painter_(painter) {}

  void PaintTerrain(int x, int y) {
    const Form form = ground_.FormAt(x, y);
    if (form == Form::Solid) painter_.Put(content::kTerrainLayer, x, y, SolidName(ground_, x, y));
    if (form == Form::Ledge) PaintLedge(x, y);
    if (IsSlope(form)) PaintSlope(x, y, form);
  }

  // `filled` is the ground as it would be if the cells with such backing were solid. Their
  // neighbours are painted too, since those show edges towards them.
  void PaintOver(const Ground& filled, int x, int y, Backing least, std::string_view layer) {
    const auto isOutside = [&](const Cell& cell) { return cell.backing < least; };
    if (!IsSolid(filled.At(x, y)) || ground_.All(x - 1, y - 1, 3, 3, isOutside)) return;
    const bool isWall = layer == content::kWallLayer;
    std::string name = isWall ? "wall" + OpenSides(filled, x, y) : SolidName(filled, x, y);
    // Cracks give a cave's mouth away to whoever looks closely.
    if (!isOutside(ground_.At(x, y)) && (name == "ground_l" || name == "ground_r"))
      name += "_cracked";
    painter_.Put(layer, x, y, name);
  }

 private:
  // For the point at the top left of a cell. Caves always count as air, so that the deep ground
  // looks the same with and without their cover.
  bool IsDeep(int x, int y) const {
    return ground_.All(x - kCoreDepth, y - kCoreDepth, 2 * kCoreDepth, 2 * kCoreDepth, IsSolid);
  }

  std::string SolidName(const Ground& ground, int x, int y) const {
    std::string inner;
    std::string deep;
    for (const Corner& corner : kCorners) {
      if (HasInnerCorner(ground, x, y, corner)) inner += corner.name;
      if (IsDeep(x + std::max(corner.x, 0), y + std::max(corner.y, 0))) deep += corner.name;
    }
    return deep.empty() ? "ground" + OpenSides(ground, x, y) + inner : "core" + deep;
  }

  void PaintLedge(int x, int y) {
    std::string ends;
    if (ground_.FormAt(x + 1, y) != Form::Ledge) ends += 'r';
    if (ground_.FormAt(x - 1, y) != Form::Ledge) ends += 'l';
    painter_.Put(content::kTerrainLayer, x, y, ends.empty() ? "ledge" : "ledge_" + ends);
  }

  // The cap of a slope's low end spills into the cell below.
  void PaintSlope(int x, int y, Form form) {
    const std::string name =
        kSlopeNames.at(static_cast<int>(form) - static_cast<int>(Form::SlopeUp));
    bool endsInCliff = false;
    for (const int side : {-1, 1}) {
      endsInCliff |= IsFullOn(side, form) && IsOpen(ground_, x, y, side, 0);
      if (RunsOutOn(side, form) && y + 1 < ground_.Rows()) {
        const bool overhangs = IsOpen(ground_, x, y + 1, side, 0);
        painter_.Put(content::kDetailsLayer, x, y + 1,
                     name + (overhangs ? "_spill_cliff" : "_spill"));
      }
    }
    painter_.Put(content::kTerrainLayer, x, y, endsInCliff ? name + "_cliff" : name);
  }

  const Ground& ground_;
  Painter& painter_;
};

Ground Filled(Ground ground, Backing least) {
  ground.ForEachPlace([&](int x, int y) {
    if (ground.At(x, y).backing >= least) ground.At(x, y).form = Form::Solid;
  });
  return ground;
}

}  // namespace

void PaintGround(const Ground& ground, Painter& painter) {
  const Ground walled = Filled(ground, Backing::Wall);
  const Ground covered = Filled(ground, Backing::Cave);
  GroundPainter groundPainter(ground, painter);
  ground.ForEachPlace([&](int x, int y) {
    groundPainter.PaintTerrain(x, y);
    groundPainter.PaintOver(walled, x, y, Backing::Wall, content::kWallLayer);
    groundPainter.PaintOver(covered, x, y, Backing::Cave, content::kCoverLayer);
  });
}

}  // namespace sketch
