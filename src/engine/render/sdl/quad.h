#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

class PageOpacity;

// A texture's rectangle, or a plain colour, on a parallelogram of window pixels.
struct Quad {
  SDL_Texture* texture = nullptr;
  Vec2 textureSize{1, 1};
  Rect source;  // in texels
  Vec2 corner;  // where the source's top left corner goes
  Vec2 across;
  Vec2 down;
  SDL_Color color{};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode filter = SDL_ScaleModeLinear;
  const PageOpacity* opacity = nullptr;  // of the texture, where known

  void Cover(const Rect& area, const Affine& toWindow);
  Rect Bounds() const;
  // Not turned, though perhaps mirrored.
  bool IsUpright() const;
  // Its sides meet at right angles, to within half a pixel.
  bool IsRectangle() const;
  // Turned by a multiple of a right angle.
  bool IsSquareOn() const;

  // Moves each edge to a whole pixel, so that quads which meet leave no gap.
  void SnapEdges();
  // Moves onto whole pixels at a size that does not depend on where it lies.
  void SnapCorner();
  // Takes in more of the texture on every side without moving the picture.
  void Grow(float texels);
  // Shrinks the source just enough that filtering reads nothing outside it.
  void KeepSamplesInside();
};

}  // namespace engine
