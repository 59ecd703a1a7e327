#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100;

// Widths of the parts of a nine-slice sprite that do not stretch, in design pixels.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// One picture of the art, by its place in an atlas page. It holds no pixels: the page is read
// when the sprite is first drawn. Lengths are design pixels, y down.
struct Sprite {
  // The index of the sprites of one art file is the resource "Art/<folder>/<file>.sprites".
  static constexpr std::string_view kFolder = "Art/";
  static constexpr std::string_view kIndexExtension = ".sprites";

  static std::shared_ptr<const Sprite> Load(const std::string& path);
  // The pages of an art file ("<folder>/<file>"), each once; none when it has no index.
  static std::vector<std::string> PagesOf(const std::string& artFile);

  std::string name;  // "<folder>/<file>/<group id>"
  Vec2 size;
  Vec2 pivot;  // from the top left corner
  Borders slice;
  std::string page;  // the page's file, without density and extension
  Vec2 placeInPage;
  bool abuts = false;   // meant to meet a neighbour edge to edge, so it is drawn on whole pixels
  bool opaque = false;  // has no transparent pixel

  // Its rectangle when drawn at its own size with the pivot at the origin.
  Rect Frame() const { return {-pivot.x, -pivot.y, size.x, size.y}; }
  // The same in world units, y up.
  Rect UnitFrame() const {
    return Rect::Between(Vec2{-pivot.x, pivot.y - size.y} / kPixelsPerUnit,
                         Vec2{size.x - pivot.x, pivot.y} / kPixelsPerUnit);
  }
  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

}  // namespace engine
