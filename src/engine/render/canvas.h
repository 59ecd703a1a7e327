#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/render/sprite.h"

namespace engine {

// How something is laid on what is already there.
struct Paint {
  Color tint;  // multiplies colour and opacity; the colour itself of a solid shape
  bool additive = false;
  bool greyed = false;
};

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // 0 to 1 across the sprite, from its top left corner
  Color color;
};

// The part of a sprite that shows, as on a gauge. A radial fill starts at the top.
NAMED_ENUM(FillMethod, FromLeft, FromRight, FromTop, FromBottom, Clockwise, Anticlockwise);

struct TextStyle {
  float size = 24;  // the em, in design pixels
  Color color;
  float outline = 0;  // design pixels around each glyph
  Color outlineColor{0, 0, 0, 1};
  float letterSpacing = 0;
};

// The grey that a colour becomes.
inline float Brightness(const Color& color) {
  return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// How much a map enlarges lengths, on average.
inline float LengthScale(const Affine& place) { return std::sqrt(std::abs(place.Determinant())); }

// Two-dimensional drawing in design pixels, with the origin at the screen's top left corner and
// y down. Every call takes shapes in a local space and `place`, which maps that space to the
// screen.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Stretches the `source` pixels of the sprite over `area`.
  virtual void DrawPart(const Sprite& sprite, const Rect& source, const Rect& area,
                        const Affine& place, const Paint& paint) = 0;
  // Triangles, three indices each; without a sprite they have the vertices' colours only.
  virtual void DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                        std::span<const int> indices, const Affine& place, const Paint& paint) = 0;
  virtual void FillRect(const Rect& area, const Affine& place, const Paint& paint) = 0;
  // One line of UTF-8 whose baseline starts at `pen`. `Fonts` measures it.
  virtual void DrawText(std::string_view text, Vec2 pen, const TextStyle& style,
                        const Affine& place, const Paint& paint) = 0;

  // Until the matching PopClip, draws only inside the upright bounds of `area` and earlier clips.
  virtual void PushClip(const Rect& area, const Affine& place) = 0;
  virtual void PopClip() = 0;
  // The part of the screen that the clips leave, for culling.
  virtual Rect VisibleArea() const = 0;
  // Window pixels to one design pixel.
  virtual float PixelScale() const = 0;
  // A hint that a sprite of this page is soon to be drawn at its own size.
  virtual void Foresee(const std::string& /*page*/) {}

  // At its own size, with its pivot at the local origin.
  void DrawSprite(const Sprite& sprite, const Affine& place, const Paint& paint = {});
  void DrawStretched(const Sprite& sprite, const Rect& area, const Affine& place,
                     const Paint& paint = {});
  // Stretches all but the sprite's slice borders, which shrink only when they do not fit.
  void DrawSliced(const Sprite& sprite, const Rect& area, const Affine& place,
                  const Paint& paint = {});
  // Repeats all but the slice borders from the top left corner, cutting the last row and column.
  void DrawTiled(const Sprite& sprite, const Rect& area, const Affine& place,
                 const Paint& paint = {});
  // Shows `amount` (0 to 1) of the sprite stretched over `area`.
  void DrawFilled(const Sprite& sprite, const Rect& area, FillMethod method, float amount,
                  const Affine& place, const Paint& paint = {});

  // A ribbon: the vertices alternate between its two edges.
  void DrawStrip(const Sprite* sprite, std::span<const MeshVertex> vertices, const Affine& place,
                 const Paint& paint = {});

  // Solid shapes with smooth edges, in the paint's tint.
  void FillConvex(std::span<const Vec2> outline, const Affine& place, const Paint& paint);
  void FillEllipse(const Rect& area, const Affine& place, const Paint& paint);
  void FillRoundedRect(const Rect& area, float radius, const Affine& place, const Paint& paint);
  void FillGradient(const Rect& area, Color top, Color bottom, const Affine& place,
                    const Paint& paint = {});
};

}  // namespace engine
