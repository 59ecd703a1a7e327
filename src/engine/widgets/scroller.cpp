/*
 * Keeps one scroll distance along a panel's axis and moves it by finger or by its own momentum.
 * Press takes the grip, Drag moves the distance at once, and Release only drops the grip. Update,
 * once a frame, measures the speed while gripped and spends it afterwards, so it has to run during
 * the drag for the panel to coast.
 */
#include "engine/widgets/scroller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
// The share of a finger's movement that counts beyond an end.
constexpr float kOverpull = 0.35f;
// Rates of exponential change, a second.
constexpr float kFriction = 3.5f;
constexpr float kSpringBack = 14;
constexpr float kSpeedTracking = 25;

constexpr float kThumbWidth = 6;
constexpr Color kThumbColor{0, 0, 0, 0.25f};

}  // namespace

float Scroller::MaxTravel() const {
  float end = 0;
  for (const Widget* child : panel_->Children()) {
    if (child->Showing()) end = std::max(end, Dot(child->Box().Max(), Direction()));
  }
  return std::max(0.0f, end - Dot(panel_->Size(), Direction()));
}

void Scroller::JumpTo(Vec2 position) {
  // Both distances are set, or the next Update under a grip would take the jump for finger speed.
  travel_ = travelLastFrame_ = Clamp(Dot(position, Direction()), 0.0f, MaxTravel());
  speed_ = 0;
}

void Scroller::Press(int finger, Vec2 point) {
  if (grip_ || MaxTravel() == 0) return;
  grip_ = Grip{finger, Dot(point, Direction())};
  speed_ = 0;
}

bool Scroller::Drag(int finger, Vec2 point) {
  if (!grip_ || grip_->finger != finger) return false;
  const float moved = Dot(point, Direction()) - grip_->last;
  // The last point stays put until the threshold is passed, so slow movements add up, and the
  // first step that counts includes them all.
  if (!grip_->dragging && std::abs(moved) < kDragThreshold) return false;
  grip_->dragging = true;
  grip_->last += moved;
  const float wanted = travel_ - moved;
  // The range is widened to the present distance, so only movement further out is damped. From 0,
  // a pull of 20 gives -7; another 10 gives -10.5, not a fresh damping of the whole. Movement back
  // counts in full.
  const float held = Clamp(wanted, std::min(0.0f, travel_), std::max(MaxTravel(), travel_));
  travel_ = Lerp(held, wanted, kOverpull);
  return true;
}

void Scroller::Release(int finger) {
  if (grip_ && grip_->finger == finger) grip_.reset();
}

void Scroller::Update() {
  const float seconds = Time().delta;
  if (seconds <= 0) return;
  // What is left after this frame of a quantity that fades at the given rate. Two half frames
  // multiply to the same as one whole, so the motion doesn't depend on the frame rate.
  const auto decay = [seconds](float rate) { return std::exp(-rate * seconds); };
  if (grip_) {
    speed_ = Lerp((travel_ - travelLastFrame_) / seconds, speed_, decay(kSpeedTracking));
  } else {
    travel_ += speed_ * seconds;
    const float inRange = Clamp(travel_, 0.0f, MaxTravel());
    // Beyond an end the speed dies much faster than by friction, while the next line pulls the
    // distance back. Within range that line changes nothing.
    speed_ *= decay(inRange == travel_ ? kFriction : 2 * kSpringBack);
    travel_ = Lerp(inRange, travel_, decay(kSpringBack));
  }
  travelLastFrame_ = travel_;
}

void Scroller::DrawThumb(Canvas& canvas, const Affine& place, const Paint& paint) const {
  const float maxTravel = MaxTravel();
  if (maxTravel == 0) return;
  const float view = Dot(panel_->Size(), Direction());
  // The thumb is to the view as the view is to the content. A view of 400 with 600 to travel gives
  // 160; halfway along, the thumb starts at 120. The clamp below keeps it inside the panel during
  // an overpull.
  const float length = view * view / (view + maxTravel);
  const float start = (view - length) * Clamp01(travel_ / maxTravel);
  const Vec2 edge = panel_->Size() - Vec2{kThumbWidth, kThumbWidth};
  const Rect thumb = axis_ == ScrollAxis::X ? Rect{start, edge.y, length, kThumbWidth}
                                            : Rect{edge.x, start, kThumbWidth, length};
  canvas.FillRoundedRect(thumb, kThumbWidth / 2, place, {.tint = paint.tint * kThumbColor});
}

}  // namespace engine
