#include <algorithm>

#include "engine/render/looks.h"
#include "engine/render/spans.h"

namespace engine {
namespace {

// Lengths here are design pixels, y down, from the world's origin.
constexpr float kTilePixels = 64;
constexpr float kSegmentPixels = 16;
constexpr float kSurfaceDepth = 24;   // the band that bends, unless the sprite's top border says
constexpr float kQuicksandRise = 16;  // of its surface above its object
constexpr float kRipplePixels = 3;    // for each unit of wave height and of time left
constexpr float kRippleLength = 90;
constexpr float kRippleReach = 160;
constexpr float kRippleHertz = 1.5f;

struct Swell {
  float height;
  float length;
  float hertz;
  float drift;  // of the picture, pixels a second
};

Swell SwellOf(const Material& material) {
  constexpr Swell kWater{3, 190, 0.4f, 10};
  constexpr Swell kLava{5, 260, 0.2f, 14};
  constexpr Swell kQuicksand{2, 130, 0.25f, 5};
  if (material.look == Look::Lava) return kLava;
  return material.look == Look::Water ? kWater : kQuicksand;
}

Rect PoolArea(const LookInput& input) {
  const Affine place = kUnitsToPixels * input.world * kPixelsToUnits;
  if (input.material.look == Look::Quicksand) {
    const Vec2 size = input.material.Vector("_Size") * kTilePixels;
    return {place.origin.x - size.x / 2, place.origin.y - kQuicksandRise, size.x, size.y};
  }
  // Water is one pixel large, standing on its object, and scaled to the size of its pool.
  const Rect pool =
      place.Bounds(input.material.look == Look::Water ? Rect{-0.5f, -1, 1, 1} : input.frame);
  const float overlap = input.material.Number("_Overlap");
  return {pool.x - overlap, pool.y, pool.width + 2 * overlap, pool.height};
}

// The height of the surface at one moment.
class Surface {
 public:
  Surface(const Material& material, const Rect& area)
      : swell_(SwellOf(material)),
        phase_(static_cast<float>(std::fmod(Time().now * swell_.hertz, 2.0))),
        rippleTime_(material.Number("_WaveTime")),
        rippleHeight_(material.Number("_WaveHeight") * rippleTime_ * kRipplePixels),
        rippleX_(area.x + area.width * material.Number("_EnterPos", 0.5f)) {}

  float RiseAt(float x) const {
    const float turns = x / swell_.length;
    const float swell = 0.7f * Wave(turns + phase_) + 0.3f * Wave(2.3f * turns - 1.5f * phase_);
    const float away = std::abs(x - rippleX_);
    const float ripple =
        Wave(away / kRippleLength + rippleTime_ * kRippleHertz) * std::exp(-away / kRippleReach);
    return swell * swell_.height + ripple * rippleHeight_;
  }

 private:
  static float Wave(float turns) { return std::sin(2 * kPi * turns); }

  Swell swell_;
  float phase_;
  float rippleTime_;
  float rippleHeight_;
  float rippleX_;
};

// The repeats of the drifting picture across the pool, as far as they can be seen.
std::vector<Span> Columns(const LookInput& input, const Rect& area, const Rect& seen) {
  const float period = input.sprite.size.x;
  const float drift = SwellOf(input.material).drift + input.material.Number("_uvX");
  const float shift =
      period + std::round(static_cast<float>(std::fmod(Time().now * drift, period)));
  auto columns = RepeatSpans({period}, area.x - shift, area.width + shift, seen.x, seen.Max().x);
  for (Span& column : columns) {
    const float cut = std::max(0.0f, area.x - column.start);
    column = {column.source + cut, column.length - cut, column.start + cut, column.length - cut};
  }
  std::erase_if(columns, [](const Span& column) { return column.length <= 0; });
  return columns;
}

}  // namespace

Rect PoolBounds(const LookInput& input) { return kPixelsToUnits.Bounds(PoolArea(input)); }

void DrawPool(const LookInput& input, const View& view, const Paint& paint) {
  const Sprite& sprite = input.sprite;
  const Rect area = PoolArea(input);
  const Rect seen = kUnitsToPixels.Bounds(view.worldArea);
  const Affine place = view.Place({});
  const bool repeats = sprite.slice.top > 0;
  const float band =
      std::min({repeats ? sprite.slice.top : kSurfaceDepth, sprite.size.y / 2, area.height});

  // The band ends on a whole window pixel, as the body below it begins.
  const float pixel = place.yAxis.y * view.canvas.PixelScale();
  const float bandEnd = place.Point({0, area.y + band}).y * view.canvas.PixelScale();
  const float bodyTop = area.y + band + (std::round(bandEnd) - bandEnd) / pixel;
  const Span body{band, sprite.size.y - band, bodyTop, area.Max().y - bodyTop};
  const auto rows =
      repeats ? RepeatSpans({body.sourceLength}, body.start, body.length, seen.y, seen.Max().y)
              : std::vector<Span>{{0, body.sourceLength, body.start, body.length}};

  const Surface surface(input.material, area);
  std::vector<MeshVertex> strip;
  for (const Span& column : Columns(input, area, seen)) {
    const int segments = static_cast<int>(std::ceil(column.length / kSegmentPixels));
    for (int i = 0; i <= segments; ++i) {
      const float along = column.length * static_cast<float>(i) / static_cast<float>(segments);
      const float x = column.start + along;
      const float u = (column.source + along) / sprite.size.x;
      strip.push_back({{x, std::min(area.y - surface.RiseAt(x), bodyTop)}, {u, 0}, {}});
      strip.push_back({{x, bodyTop}, {u, band / sprite.size.y}, {}});
    }
    for (const Span& row : rows) {
      if (row.length <= 0) continue;
      view.canvas.DrawPart(sprite,
                           {column.source, band + row.source, column.length, row.sourceLength},
                           {column.start, row.start, column.length, row.length}, place, paint);
    }
  }
  view.canvas.DrawStrip(&sprite, strip, place, paint);
}

}  // namespace engine
