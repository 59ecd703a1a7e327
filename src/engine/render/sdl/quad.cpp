/*
 * Places a rectangle on the window as a corner and two side vectors, then fits these and the
 * texture's source to whole pixels and texels. Cover sets the geometry that the other methods read
 * or change. SnapEdges suits only square-on quads and SnapCorner only upright ones, since both
 * zero the remaining parts of the sides. Grow divides by the source's size, which must be set and
 * not zero.
 */
#include "engine/render/sdl/quad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Layouts often put an edge exactly between two pixels, where rounding errors would decide its
// side; so the rounding turns at an unremarkable fraction instead.
constexpr float kRoundingBias = 0.53f;
// Should errors still part two edges that meet, they overlap.
constexpr float kOverlap = 0.005f;

bool IsNothing(float pixels) { return std::abs(pixels) < 0.01f; }

// Turns at .47: 10.46 gives 10, and 10.48 gives 11.
float Snap(float value) { return std::floor(value + kRoundingBias); }

// Of the two sides, only one extends along this axis.
void SnapAxis(float& start, float& one, float& other) {
  float& extent = std::abs(one) > std::abs(other) ? one : other;
  // Takes the sign of the extent, so a mirrored side also widens away from its middle. From 10.2,
  // an extent of 20.4 ends at 31 and starts at 10; a neighbour starting at 30.6 also snaps to 31.
  const float outwards = std::copysign(kOverlap, extent);
  const float end = Snap(start + extent + outwards);
  start = Snap(start - outwards);
  one = other = 0;
  extent = end - start;
}

}  // namespace

void Quad::Cover(const Rect& area, const Affine& toWindow) {
  corner = toWindow.Point({area.x, area.y});
  across = toWindow.Vector({area.width, 0});
  down = toWindow.Vector({0, area.height});
}

Rect Quad::Bounds() const {
  // A side that runs backwards pulls the minimum with it: corner 100 and across -30 give 70, 30
  // wide.
  return {corner.x + std::min(across.x, 0.0f) + std::min(down.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(down.y, 0.0f),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

bool Quad::IsUpright() const { return IsNothing(across.y) && IsNothing(down.x); }

bool Quad::IsRectangle() const {
  // The dot product over the shorter length is how far the longer side leans along the shorter
  // one. A side of no length fails.
  return std::abs(Dot(across, down)) < 0.5f * std::min(across.Length(), down.Length());
}

bool Quad::IsSquareOn() const { return IsUpright() || (IsNothing(across.x) && IsNothing(down.y)); }

void Quad::SnapEdges() {
  SnapAxis(corner.x, across.x, down.x);
  SnapAxis(corner.y, across.y, down.y);
}

void Quad::SnapCorner() {
  corner = {Snap(corner.x), Snap(corner.y)};
  across = {std::round(across.x), 0};
  down = {0, std::round(down.y)};
}

void Quad::Grow(float texels) {
  // Pixels for that many texels: with 32 texels on 64 pixels, one texel adds 2 pixels at each end,
  // and the scale stays 2.
  const Vec2 sideways = across * (texels / source.width);
  const Vec2 downwards = down * (texels / source.height);
  corner = corner - sideways - downwards;
  across = across + sideways * 2;
  down = down + downwards * 2;
  source = {source.x - texels, source.y - texels, source.width + 2 * texels,
            source.height + 2 * texels};
}

void Quad::KeepSamplesInside() {
  const auto inset = [&](float texels, float pixels) {
    // A square-on quad first samples half a pixel in, and linear filtering reaches half a texel
    // from there. 32 texels on 64 pixels start at 0.25 and need an inset of 0.25; 32 on 32 need
    // none. Turned quads take the full half texel, and the cap keeps tiny sources from turning
    // inside out.
    const float firstSample = IsSquareOn() && pixels > 0 ? 0.5f * texels / pixels : 0;
    return std::clamp(0.5f - firstSample, 0.0f, texels / 2);
  };
  const float x = inset(source.width, across.Length());
  const float y = inset(source.height, down.Length());
  source = {source.x + x, source.y + y, source.width - 2 * x, source.height - 2 * y};
}

}  // namespace engine
