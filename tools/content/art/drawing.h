#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "tools/content/art/bitmap.h"
#include "tools/content/build.h"

namespace content {

// Texels to a design pixel in the dense atlas pages.
inline constexpr int kDensity = 2;

// One sprite of an art file.
struct Drawing {
  std::string id;
  Bitmap pixels;  // dense
  engine::Vec2 pivot;
  engine::Borders slice;
  bool abuts = false;

  PixelBox Size() const { return {0, 0, pixels.Width() / kDensity, pixels.Height() / kDensity}; }
};

// Rasterises every sprite of an SVG source. Throws ContentError.
std::vector<Drawing> ReadDrawings(const Build& build, const std::string& source);

}  // namespace content
