/*
 * Draws ropes, chains and spider threads as a textured ribbon along a line in the world. Material
 * values are first turned into a cord, which gives the point and the sideways direction at any
 * length along it. Bounds and drawing both start from that same cord, so they agree on where it
 * runs. Drawing walks the repeated sprite spans and lays pairs of vertices on either side.
 */
#include <algorithm>

#include "engine/render/looks.h"
#include "engine/render/spans.h"

namespace engine {
namespace {

constexpr float kSegmentPixels = 16;
// How far a rope's loose end lags behind: radians a world unit, for each degree a second of swing.
constexpr float kLagPerSpeed = 0.004f;
constexpr float kMostLag = 0.6f;

// A line in the world that runs straight, and past `straight` curls sideways.
struct Cord {
  Vec2 start;
  Vec2 direction;
  float length = 0;
  float straight = 0;
  float curl = 0;  // radians a world unit, anticlockwise

  Vec2 Sideways() const { return {-direction.y, direction.x}; }
  Vec2 At(float along) const {
    const float loose = std::max(0.0f, along - straight);
    // Past the straight part the cord follows a circle of radius 1 / curl, so a nearly zero bend
    // would divide by almost nothing and is treated as straight. With straight 2, curl 0.1 and
    // along 5, the bend is 0.3 radians: about 4.96 forward and 0.45 sideways.
    if (std::abs(curl * loose) < 1e-3f) return start + direction * along;
    return start + direction * (straight + std::sin(curl * loose) / curl) +
           Sideways() * ((1 - std::cos(curl * loose)) / curl);
  }
  Vec2 NormalAt(float along) const {
    return Sideways().Rotated(curl * std::max(0.0f, along - straight) * kRadToDeg);
  }
};

Cord RopeOf(const LookInput& input) {
  const Material& material = input.material;
  Cord rope{
      .start = material.values.contains("_Pos") ? material.Vector("_Pos") : input.world.origin,
      .direction = -input.world.yAxis.Normalized(),
      .length = material.Number("_Length")};
  if (material.Number("_IsActive") != 0) {
    const Vec2 toHand = material.Vector("_Point") - rope.start;
    rope.straight = toHand.Length();
    // With the hand exactly at the start there is no direction to take, so the object's own
    // downward one stays.
    if (rope.straight > 0) rope.direction = toHand.Normalized();
    // A speed of 100 gives a curl of -0.4; at 200 it would be -0.8 and is held at -0.6.
    rope.curl = Clamp(-material.Number("_Speed") * kLagPerSpeed, -kMostLag, kMostLag);
  }
  return rope;
}

Cord CordOf(const LookInput& input) {
  const Material& material = input.material;
  if (material.look == Look::Rope) return RopeOf(input);
  if (material.look == Look::Chain) {
    return {input.world.origin, input.world.yAxis.Normalized(), material.Number("_Scale")};
  }
  const float top = material.Number("_SpiderTop");
  return {{input.world.origin.x, top}, kDown, top - material.Number("_SpiderPos")};
}

}  // namespace

Rect CordBounds(const LookInput& input) {
  const Cord cord = CordOf(input);
  const Vec2 reach = cord.At(cord.length) - cord.start;
  return Rect::Around(cord.start + reach / 2, {std::abs(reach.x), std::abs(reach.y)})
      .Grown(input.sprite.size.x / kPixelsPerUnit);
}

void DrawCord(const LookInput& input, const View& view, const Paint& paint) {
  const Cord cord = CordOf(input);
  // A spider at or above its top gives a length of zero or less, and nothing is drawn.
  if (cord.length <= 0) return;
  const Sprite& sprite = input.sprite;
  const float pixels = cord.length * kPixelsPerUnit;
  const float halfWidth = sprite.size.x / kPixelsPerUnit / 2;
  std::vector<MeshVertex> strip;
  for (const Span& span :
       RepeatSpans({sprite.size.y, sprite.slice.top, sprite.slice.bottom}, 0, pixels, 0, pixels)) {
    if (span.length <= 0) continue;
    // Rounding up keeps pieces at 16 pixels or shorter: a span of 40 gets three. A positive length
    // gives at least one, so the share below never divides by zero.
    const int segments = static_cast<int>(std::ceil(span.length / kSegmentPixels));
    // Both ends of a span get a pair. Where two spans meet, the pairs share a position but each
    // has its own v, so the texture can start again without a smear.
    for (int i = 0; i <= segments; ++i) {
      const float share = static_cast<float>(i) / static_cast<float>(segments);
      const float along = (span.start + span.length * share) / kPixelsPerUnit;
      const float v = (span.source + span.sourceLength * share) / sprite.size.y;
      const Vec2 side = cord.NormalAt(along) * halfWidth;
      strip.push_back({kUnitsToPixels.Point(cord.At(along) - side), {0, v}, {}});
      strip.push_back({kUnitsToPixels.Point(cord.At(along) + side), {1, v}, {}});
    }
  }
  view.canvas.DrawStrip(&sprite, strip, view.Place({}), paint);
}

}  // namespace engine
