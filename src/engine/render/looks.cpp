/*
 * A material's look picks one pair of functions, for bounds and for drawing, from a single switch,
 * so the area reported and the picture drawn come from the same choice. Repeats and echoes are
 * built here; pools and cords are just named in the switch. The choice is made anew on each call,
 * and no state is kept.
 */
#include "engine/render/looks.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Oldest first, which is the order they are drawn in.
constexpr std::array kEchoOffsets{"_Offset4", "_Offset3", "_Offset2", "_Offset1", "_Offset0"};
// Added once for each slot, so the oldest echo has 0.08 of the paint's opacity and the newest
// 0.40.
constexpr float kEchoAlphaStep = 0.08f;

Rect RepeatedFrame(const LookInput& input) {
  // Whole repeats count: 2.7 gives two, 0.5 gives none.
  const Vec2 count{std::floor(input.material.Number("_ScaleX", 1)),
                   std::floor(input.material.Number("_ScaleY", 1))};
  return Rect::Around({}, input.sprite.size * count);
}

Rect RepeatBounds(const LookInput& input) {
  return (input.world * kPixelsToUnits).Bounds(RepeatedFrame(input));
}

void DrawRepeat(const LookInput& input, const View& view, const Paint& paint) {
  view.canvas.DrawTiled(input.sprite, RepeatedFrame(input), view.Place(input.world), paint);
}

// The echoes are left out: they trail behind something that is seen itself.
Rect EchoBounds(const LookInput& input) {
  return (input.world * kPixelsToUnits).Bounds(input.frame);
}

void DrawEcho(const LookInput& input, const View& view, const Paint& paint) {
  Paint faint = paint;
  faint.tint.a = 0;
  for (const char* name : kEchoOffsets) {
    // Raised before the skip below, so an echo keeps its slot's strength when older ones are
    // unset.
    faint.tint.a += paint.tint.a * kEchoAlphaStep;
    const Vec2 offset = input.material.Vector(name);
    if (offset == Vec2{}) continue;
    view.canvas.DrawStretched(input.sprite, input.frame,
                              view.Place(Affine::Place(offset) * input.world), faint);
  }
  view.canvas.DrawStretched(input.sprite, input.frame, view.Place(input.world), paint);
}

struct Builder {
  Rect (*bounds)(const LookInput&);
  void (*draw)(const LookInput&, const View&, const Paint&);
};

Builder BuilderOf(Look look) {
  switch (look) {
    case Look::Repeat: return {RepeatBounds, DrawRepeat};
    case Look::Water:
    case Look::Lava:
    case Look::Quicksand: return {PoolBounds, DrawPool};
    case Look::Rope:
    case Look::Thread:
    case Look::Chain: return {CordBounds, DrawCord};
    // Plain lands here too: with no offsets set, the sprite is drawn once.
    default: return {EchoBounds, DrawEcho};
  }
}

}  // namespace

Rect LookBounds(const LookInput& input) { return BuilderOf(input.material.look).bounds(input); }

void DrawLook(const LookInput& input, const View& view, const Paint& paint) {
  BuilderOf(input.material.look).draw(input, view, paint);
}

}  // namespace engine
