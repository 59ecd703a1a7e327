#pragma once

#include "engine/render/renderer.h"

namespace engine {

NAMED_ENUM(DrawMode, Simple, Sliced, Tiled, Filled);

// Shows one sprite, its pivot at the object. Its material's look may bend or repeat it.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& fields);

  // The rectangle that the sprite covers around the object, in design pixels, y down, unflipped.
  Rect Frame() const;

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;

  Asset<Sprite> sprite;
  DrawMode drawMode = DrawMode::Simple;
  // In world units, for all modes but Simple. A zero stands for the sprite's own length.
  Vec2 size;
  bool flipX = false;
  bool flipY = false;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1;

 private:
  Affine Flipped(Affine world) const;
};

}  // namespace engine
