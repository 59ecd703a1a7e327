/*
 * Builds the richer drawing calls out of the few that a concrete canvas implements. Sprite calls
 * cut the picture into source and target rectangles for DrawPart, except radial fills, which
 * become a triangle fan. Smooth shapes produce an outline and pass it to FillConvex, which adds
 * the soft rim and ends in DrawMesh. Nothing is kept between calls, so their order matters only
 * for what covers what.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/spans.h"

namespace engine {
namespace {

constexpr int kEllipseCorners = 48;
constexpr int kStepsPerRoundCorner = 8;

SlicedAxis Across(const Sprite& sprite) {
  return {sprite.size.x, sprite.slice.left, sprite.slice.right};
}

SlicedAxis Down(const Sprite& sprite) {
  return {sprite.size.y, sprite.slice.top, sprite.slice.bottom};
}

// Pairs every row with every column, so three spans each way give the nine parts of a sliced
// sprite. Spans without length, such as a missing border, are skipped.
void DrawGrid(Canvas& canvas, const Sprite& sprite, const std::vector<Span>& columns,
              const std::vector<Span>& rows, const Affine& place, const Paint& paint) {
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      if (row.length <= 0 || column.length <= 0) continue;
      canvas.DrawPart(sprite, {column.source, row.source, column.sourceLength, row.sourceLength},
                      {column.start, row.start, column.length, row.length}, place, paint);
    }
  }
}

// The share of a unit square that a straight fill shows.
Rect FilledShare(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::FromLeft: return {0, 0, amount, 1};
    case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
    case FillMethod::FromTop: return {0, 0, 1, amount};
    // From the bottom, an amount of 0.25 gives {0, 0.75, 1, 0.25}: the lowest quarter, as y runs
    // down.
    default: return {0, 1 - amount, 1, amount};
  }
}

Rect Within(const Rect& area, const Rect& share) {
  return Rect::Between(area.Min() + share.Min() * area.Size(),
                       area.Min() + share.Max() * area.Size());
}

// Fans out from the middle of the sprite, starting straight up. Positions and texture points come
// from the same uv, so the picture stays in place while the sector opens.
void DrawSector(Canvas& canvas, const Sprite& sprite, const Rect& area, float degrees, float sense,
                const Affine& place, const Paint& paint) {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  std::vector<MeshVertex> fan;
  std::vector<int> indices;
  const auto add = [&](Vec2 uv) { fan.push_back({area.Min() + uv * area.Size(), uv, {}}); };
  const auto addEdgeAt = [&](float angle) {
    const Vec2 ray = Vec2{0, -1}.Rotated(angle * sense);
    // Dividing by twice the larger coordinate pushes the ray out to the border of the unit square.
    // At 90 degrees clockwise the ray is (1, 0), which lands on (1, 0.5).
    add(kCentre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  add(kCentre);
  addEdgeAt(0);
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // The square's corners must be points of the fan, or a triangle would cut them off. For 90
    // degrees only the one at 45 is added; a corner exactly at the end angle comes from the last
    // call instead.
    if (corner < degrees) addEdgeAt(corner);
  }
  addEdgeAt(degrees);
  for (int i = 2; i < std::ssize(fan); ++i) indices.insert(indices.end(), {0, i - 1, i});
  canvas.DrawMesh(&sprite, fan, indices, place, paint);
}

}  // namespace

void Canvas::DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
  DrawStretched(sprite, sprite.Frame(), place, paint);
}

void Canvas::DrawStretched(const Sprite& sprite, const Rect& area, const Affine& place,
                           const Paint& paint) {
  DrawPart(sprite, Rect::Between({}, sprite.size), area, place, paint);
}

void Canvas::DrawSliced(const Sprite& sprite, const Rect& area, const Affine& place,
                        const Paint& paint) {
  if (area.width <= 0 || area.height <= 0) return;
  DrawGrid(*this, sprite, StretchSpans(Across(sprite), area.x, area.width),
           StretchSpans(Down(sprite), area.y, area.height), place, paint);
}

void Canvas::DrawTiled(const Sprite& sprite, const Rect& area, const Affine& place,
                       const Paint& paint) {
  if (area.width <= 0 || area.height <= 0) return;
  // The visible area is brought back into local space, because the spans are laid out there. Under
  // a rotation these are the bounds of the turned area, so they may take in somewhat more than is
  // seen.
  const Rect seen = place.Inverse().Bounds(VisibleArea());
  Sprite tile = sprite;
  tile.abuts = true;
  DrawGrid(*this, tile, RepeatSpans(Across(sprite), area.x, area.width, seen.x, seen.Max().x),
           RepeatSpans(Down(sprite), area.y, area.height, seen.y, seen.Max().y), place, paint);
}

void Canvas::DrawFilled(const Sprite& sprite, const Rect& area, FillMethod method, float amount,
                        const Affine& place, const Paint& paint) {
  if (amount <= 0) return;
  if (amount >= 1) {
    DrawStretched(sprite, area, place, paint);
  } else if (method == FillMethod::Clockwise || method == FillMethod::Anticlockwise) {
    DrawSector(*this, sprite, area, amount * 360, method == FillMethod::Clockwise ? 1 : -1, place,
               paint);
  } else {
    const Rect share = FilledShare(method, amount);
    // The same share cuts both source and target, so the sprite is uncovered rather than squeezed.
    DrawPart(sprite, Within(Rect::Between({}, sprite.size), share), Within(area, share), place,
             paint);
  }
}

// Each corner becomes two, half a pixel inside and outside; the colour fades out between them.
void Canvas::FillConvex(std::span<const Vec2> outline, const Affine& place, const Paint& paint) {
  const int count = static_cast<int>(outline.size());
  // Window pixels to one local unit. At a scale of 2, half a pixel is 0.25 local units, so the
  // soft rim stays one pixel wide however far the shape is enlarged.
  const float scale = LengthScale(place) * PixelScale();
  if (count < 3 || scale <= 0) return;
  float twiceArea = 0;
  for (int i = 0; i < count; ++i) twiceArea += Cross(outline[i], outline[(i + 1) % count]);
  // The sign of the area tells which way the outline runs. Carrying it into the offset makes it
  // point outwards for either direction.
  const float halfPixel = std::copysign(0.5f / scale, twiceArea);

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  // A fan from a corner has slivers, which the software renderer rounds into one another.
  Vec2 centre;
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    // The sum of the two edge directions is the tangent at the corner, and its perpendicular is
    // the way to move it. Adding count before the remainder keeps the index from going negative at
    // the first corner.
    const Vec2 along = ((outline[i] - outline[(i + count - 1) % count]).Normalized() +
                        (outline[next] - outline[i]).Normalized())
                           .Normalized();
    const Vec2 outwards = Vec2{along.y, -along.x} * halfPixel;
    vertices.push_back({outline[i] - outwards, {}, {}});
    vertices.push_back({outline[i] + outwards, {}, Color{}.WithAlpha(0)});
    centre += outline[i] / static_cast<float>(count);
    // Corner i owns vertices 2i (inner) and 2i + 1 (outer). The centre is appended after the loop,
    // so its index is 2 * count: 8 for four corners. The first triangle fills the inside, the next
    // two the rim.
    indices.insert(indices.end(), {2 * count, 2 * i, 2 * next});
    indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next, 2 * next, 2 * i + 1, 2 * next + 1});
  }
  vertices.push_back({centre, {}, {}});
  DrawMesh(nullptr, vertices, indices, place, paint);
}

void Canvas::FillEllipse(const Rect& area, const Affine& place, const Paint& paint) {
  std::vector<Vec2> outline;
  outline.reserve(kEllipseCorners);
  for (int i = 0; i < kEllipseCorners; ++i) {
    const float angle = 360.0f * static_cast<float>(i) / kEllipseCorners;
    outline.push_back(area.Centre() + kRight.Rotated(angle) * area.Size() / 2);
  }
  FillConvex(outline, place, paint);
}

void Canvas::FillRoundedRect(const Rect& area, float radius, const Affine& place,
                             const Paint& paint) {
  // A radius beyond half the shorter side would turn the core inside out. An area of 10 by 4 with
  // radius 5 gets 2.
  radius = std::min({radius, area.width / 2, area.height / 2});
  if (radius <= 0) {
    FillRect(area, place, paint);
    return;
  }
  const Rect core = area.Grown(-radius);
  std::vector<Vec2> outline;
  Vec2 first{radius, 0};
  // The order of the centres must match the turning of `first`: it starts at the bottom right and
  // moves on a quarter turn with each corner. Otherwise the outline would cross itself.
  for (const Vec2 centre :
       {core.Max(), Vec2{core.x, core.Max().y}, core.Min(), Vec2{core.Max().x, core.y}}) {
    // Both ends of the arc are included, so a corner gives nine points; the straight sides arise
    // between one arc's last point and the next arc's first.
    for (int i = 0; i <= kStepsPerRoundCorner; ++i) {
      outline.push_back(centre +
                        first.Rotated(90.0f * static_cast<float>(i) / kStepsPerRoundCorner));
    }
    first = {-first.y, first.x};
  }
  FillConvex(outline, place, paint);
}

void Canvas::FillGradient(const Rect& area, Color top, Color bottom, const Affine& place,
                          const Paint& paint) {
  const std::array<MeshVertex, 4> corners{{{area.Min(), {}, top},
                                           {{area.Max().x, area.y}, {}, top},
                                           {{area.x, area.Max().y}, {}, bottom},
                                           {area.Max(), {}, bottom}}};
  DrawStrip(nullptr, corners, place, paint);
}

void Canvas::DrawStrip(const Sprite* sprite, std::span<const MeshVertex> vertices,
                       const Affine& place, const Paint& paint) {
  std::vector<int> indices;
  // Each vertex from the third on closes a triangle with the two before it: four vertices give 0,
  // 1, 2 and 1, 2, 3.
  for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {i - 2, i - 1, i});
  DrawMesh(sprite, vertices, indices, place, paint);
}

}  // namespace engine
