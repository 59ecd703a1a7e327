/*
 * Keeps timed marks of where the object was drawn and joins them into a ribbon. Each frame drops
 * the expired marks and may add one at the end, so the list stays in order of age. Drawing works
 * out width, fade and texture position from each mark's age at that moment.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kMarkSpacing = 0.03f;  // world units

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("sprite", &TrailRenderer::sprite)
      .Add("seconds", &TrailRenderer::seconds)
      .Add("width", &TrailRenderer::width)
      .Add("endWidth", &TrailRenderer::endWidth);
}
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnFrame() {
  const double now = GetObject().ClockNow();
  std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time >= seconds; });
  const Vec2 here = GetObject().DrawnWorld().origin;
  // An object that stands still adds no marks until its last one has expired, so they don't pile
  // up on one spot.
  if (marks_.empty() || Distance(marks_.back().position, here) >= kMarkSpacing) {
    marks_.push_back({here, now});
  }
}

Rect TrailRenderer::WorldBounds() const {
  Vec2 low = GetObject().Position();
  Vec2 high = low;
  for (const auto& [at, time] : marks_) {
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  // The marks run along the middle of the ribbon, which reaches half its greater width to either
  // side.
  return Rect::Between(low, high).Grown(std::max(width, endWidth) / 2);
}

void TrailRenderer::Draw(const View& view) const {
  // A single mark gives no direction to lay the ribbon along.
  if (marks_.size() < 2) return;
  std::vector<MeshVertex> strip;
  const double now = GetObject().ClockNow();
  for (size_t i = 0; i < marks_.size(); ++i) {
    // The direction runs from the previous mark to the next; the first and last marks stand in for
    // the neighbour they lack.
    const Vec2 along =
        (marks_[std::min(i + 1, marks_.size() - 1)].position - marks_[i == 0 ? 0 : i - 1].position)
            .Normalized();
    // With 0.25 seconds, a mark 0.1 old has a youth of 0.6; widths of 0.2 and 0 make the ribbon
    // 0.12 wide there.
    const float youth = Clamp01(1 - static_cast<float>(now - marks_[i].time) / seconds);
    const Vec2 side = Vec2{-along.y, along.x} * Lerp(endWidth, width, youth) / 2;
    const Color fade = Color{}.WithAlpha(youth);
    strip.push_back({kUnitsToPixels.Point(marks_[i].position + side), {youth, 0}, fade});
    strip.push_back({kUnitsToPixels.Point(marks_[i].position - side), {youth, 1}, fade});
  }
  // The marks are world positions already, so the object's own transform must not be applied
  // again.
  view.canvas.DrawStrip(sprite.get(), strip, view.Place({}), PaintIn(view));
}

}  // namespace engine
