/*
 * Draws a sprite in one of four modes, or through its material's look. The frame is worked out in
 * design pixels around the pivot, flipping is put into the transform, and bounds and drawing both
 * build on these two. A look other than the plain one takes over both bounds and drawing, whatever
 * the draw mode.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/looks.h"
#include "engine/scene/fields.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("sprite", &SpriteRenderer::sprite)
      .Add("drawMode", &SpriteRenderer::drawMode)
      .Add("size", &SpriteRenderer::size)
      .Add("flipX", &SpriteRenderer::flipX)
      .Add("flipY", &SpriteRenderer::flipY)
      .Add("fillMethod", &SpriteRenderer::fillMethod)
      .Add("fillAmount", &SpriteRenderer::fillAmount);
}
REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::Frame() const {
  if (!sprite) return {};
  const Rect own = sprite->Frame();
  if (drawMode == DrawMode::Simple) return own;
  // The size is in world units: 2 units over a sprite 50 pixels wide stretch it by 4. A length
  // that isn't positive keeps the sprite's own.
  const Vec2 stretch{size.x > 0 ? size.x * kPixelsPerUnit / own.width : 1,
                     size.y > 0 ? size.y * kPixelsPerUnit / own.height : 1};
  // The corners are measured from the pivot, so scaling them leaves the pivot at the object.
  return Rect::Between(own.Min() * stretch, own.Max() * stretch);
}

Affine SpriteRenderer::Flipped(Affine world) const {
  // Turning an axis round mirrors the sprite about its pivot without moving the origin.
  if (flipX) world.xAxis = -world.xAxis;
  if (flipY) world.yAxis = -world.yAxis;
  return world;
}

Rect SpriteRenderer::WorldBounds() const {
  const Affine world = Flipped(GetObject().World());
  if (sprite && material.look != Look::Plain)
    return LookBounds({*sprite, Frame(), material, world});
  // Without a sprite the frame is empty and sits at the object.
  return (world * kPixelsToUnits).Bounds(Frame());
}

void SpriteRenderer::Draw(const View& view) const {
  if (!sprite) return;
  const Affine world = Flipped(GetObject().DrawnWorld());
  const Paint paint = PaintIn(view);
  if (material.look != Look::Plain) {
    DrawLook({*sprite, Frame(), material, world}, view, paint);
    return;
  }
  const Affine place = view.Place(world);
  switch (drawMode) {
    // The other modes are given the frame; this one has no use for it, as its frame is the
    // sprite's own.
    case DrawMode::Simple: view.canvas.DrawSprite(*sprite, place, paint); break;
    case DrawMode::Sliced: view.canvas.DrawSliced(*sprite, Frame(), place, paint); break;
    case DrawMode::Tiled: view.canvas.DrawTiled(*sprite, Frame(), place, paint); break;
    case DrawMode::Filled:
      view.canvas.DrawFilled(*sprite, Frame(), fillMethod, fillAmount, place, paint);
      break;
  }
}

}  // namespace engine
