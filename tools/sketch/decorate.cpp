/*
 * Scatters props over a level's cells by chance, one kind after another. Decorate offers each kind
 * every cell in turn, and Fits decides whether the surroundings suit it. A private copy of the
 * ground records the cells that props take, so later kinds keep clear of earlier ones while the
 * caller's ground stays as it was.
 */
#include <array>

#include "tools/content/maps/level_rules.h"
#include "tools/sketch/painter.h"

namespace sketch {
namespace {

enum class Habitat : std::uint8_t { UnderSky, OnFloor, UnderCeiling, InGround };

// Sizes are cells. `spacing` is the least distance from one to the next of its kind.
struct Prop {
  const char* name;
  Habitat habitat;
  int width;
  int height;
  float chance;
  int spacing;
};

// The large ones choose their places first.
constexpr std::array kProps{
    Prop{"tree", Habitat::UnderSky, 3, 4, 0.2f, 11},
    Prop{"bush", Habitat::UnderSky, 2, 2, 0.2f, 6},
    Prop{"plant", Habitat::OnFloor, 1, 1, 0.3f, 2},
    Prop{"tuft", Habitat::OnFloor, 1, 1, 0.75f, 1},
    Prop{"hang", Habitat::UnderCeiling, 1, 1, 0.35f, 2},
    Prop{"relic", Habitat::InGround, 2, 2, 0.05f, 8},
    Prop{"stone", Habitat::InGround, 1, 1, 0.1f, 4},
};

// (x, y) is the prop's bottom left cell.
bool Fits(const Prop& prop, const Ground& ground, int x, int y) {
  // Rows count downwards, so a tree of height 4 at y = 10 covers rows 7 to 10.
  const int top = y - prop.height + 1;
  if (top < 0 || x + prop.width > ground.Columns()) return false;
  if (prop.habitat == Habitat::InGround) {
    // The block includes a margin of one cell, so a relic of 2 by 2 needs 4 by 4 cells of free
    // solid ground and never shows at a surface.
    return ground.All(x - 1, top - 1, prop.width + 2, prop.height + 2,
                      [](const Cell& cell) { return IsSolid(cell) && !cell.occupied; });
  }
  const bool hasRoom = ground.All(x, top, prop.width, prop.height, [&](const Cell& cell) {
    return cell.form == Form::Air && !cell.occupied &&
           (prop.habitat != Habitat::UnderSky || cell.backing == Backing::Sky);
  });
  // Only fully solid cells support a prop; ledges and slopes do not.
  const int support = prop.habitat == Habitat::UnderCeiling ? top - 1 : y + 1;
  return hasRoom && ground.All(x, support, prop.width, 1, IsSolid);
}

}  // namespace

void Decorate(const Ground& ground, Painter& painter) {
  Ground free = ground;
  for (const Prop& prop : kProps) {
    const auto layer =
        prop.habitat == Habitat::InGround ? content::kDetailsLayer : content::kDecorLayer;
    const std::string purpose = std::string("place ") + prop.name;
    std::vector<std::pair<int, int>> placed;
    ground.ForEachPlace([&](int x, int y) {
      const auto isNear = [&](const std::pair<int, int>& other) {
        // Measured in steps between bottom left cells: trees 6 columns and 4 rows apart are at 10,
        // which is less than 11, so the later one is dropped.
        return std::abs(other.first - x) + std::abs(other.second - y) < prop.spacing;
      };
      if (!Fits(prop, free, x, y) || painter.ChanceAt(x, y, purpose).Fraction() > prop.chance ||
          std::any_of(placed.begin(), placed.end(), isNear)) {
        return;
      }
      painter.Put(layer, x, y, prop.name);
      placed.emplace_back(x, y);
      for (int row = y - prop.height + 1; row <= y; ++row) {
        for (int column = x; column < x + prop.width; ++column)
          free.At(column, row).occupied = true;
      }
    });
  }
}

}  // namespace sketch
