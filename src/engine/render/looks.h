#pragma once

#include "engine/render/renderer.h"

namespace engine {

// What a material's look is built from.
struct LookInput {
  const Sprite& sprite;
  Rect frame;  // where the plain sprite would be, in design pixels around the object
  const Material& material;
  Affine world;
};

Rect LookBounds(const LookInput& input);
void DrawLook(const LookInput& input, const View& view, const Paint& paint);

// Water, lava and quicksand: an upright pool with a moving surface.
Rect PoolBounds(const LookInput& input);
void DrawPool(const LookInput& input, const View& view, const Paint& paint);

// Rope, thread and chain: the sprite repeated along a line.
Rect CordBounds(const LookInput& input);
void DrawCord(const LookInput& input, const View& view, const Paint& paint);

}  // namespace engine
