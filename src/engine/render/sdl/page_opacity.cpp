/*
 * Sorts each row of each 64-texel column by its alpha, then uses that to cut a source rectangle
 * into parts to blend and parts to copy. Bands must be added top down at the width first given,
 * since rows are found by their position alone.
 */
#include "engine/render/sdl/page_opacity.h"

#include <algorithm>
#include <span>

#include "engine/render/sdl/handles.h"

namespace engine {
namespace {

constexpr int kColumn = 64;  // texels

}  // namespace

PageOpacity::PageOpacity(const SDL_Surface& picture) : PageOpacity(picture.w) {
  rows_.reserve(static_cast<size_t>(columns_) * picture.h);
  Add(picture);
}

// Rounds up, so 130 texels make three columns, the last only 2 wide.
PageOpacity::PageOpacity(int width) : columns_((width + kColumn - 1) / kColumn) {}

void PageOpacity::Add(const SDL_Surface& picture) {
  height_ += picture.h;
  for (int y = 0; y < picture.h; ++y) {
    const std::span<const Uint32> row(PixelRow(picture, y), static_cast<size_t>(picture.w));
    for (int column = 0; column < columns_; ++column) {
      const auto texels =
          row.subspan(static_cast<size_t>(column * kColumn),
                      static_cast<size_t>(std::min(kColumn, picture.w - column * kColumn)));
      const auto alpha = [](Uint32 texel) { return texel >> 24; };
      const bool clear = std::ranges::all_of(texels, [&](Uint32 t) { return alpha(t) == 0; });
      const bool opaque = std::ranges::all_of(texels, [&](Uint32 t) { return alpha(t) == 255; });
      rows_.push_back(clear ? Rows::Clear : opaque ? Rows::Opaque : Rows::Mixed);
    }
  }
}

void PageOpacity::Split(const SDL_Rect& source, std::vector<Part>& parts) const {
  parts.clear();
  const int top = source.y;
  const int bottom = source.y + source.h;
  // Outside the known rows, the whole source is blended, which is right for any opacity.
  if (rows_.empty() || source.x < 0 || top < 0 || bottom > height_ ||
      source.x + source.w > columns_ * kColumn) {
    parts.push_back({source, false});
    return;
  }
  for (int left = source.x; left < source.x + source.w;) {
    const int column = left / kColumn;
    const int right = std::min((column + 1) * kColumn, source.x + source.w);
    int shown = top;
    while (shown < bottom && At(column, shown) == Rows::Clear) ++shown;
    // With rows 0 to 2 clear, 3 to 5 mixed and 6 to 9 opaque, this gives 3 to 5 blended and 6 to 9
    // opaque. Clear rows further down stay in the blended part, and an entirely clear column gives
    // nothing.
    int foot = bottom;
    while (foot > shown && At(column, foot - 1) == Rows::Opaque) --foot;
    if (foot > shown) parts.push_back({{left, shown, right - left, foot - shown}, false});
    if (bottom > foot) parts.push_back({{left, foot, right - left, bottom - foot}, true});
    left = right;
  }
}

}  // namespace engine
