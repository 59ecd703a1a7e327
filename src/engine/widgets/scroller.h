#pragma once

#include <optional>

#include "engine/widgets/panel.h"

namespace engine {

// How far a panel's children are scrolled: it follows one finger, coasts when let go and springs
// back from beyond either end. Points are in the panel's space.
class Scroller {
 public:
  Scroller(const Panel& panel, ScrollAxis axis) : panel_(&panel), axis_(axis) {}

  ScrollAxis Axis() const { return axis_; }
  Vec2 Position() const { return Direction() * travel_; }
  void JumpTo(Vec2 position);

  void Press(int finger, Vec2 point);
  // Whether the finger has moved far enough to be scrolling rather than tapping.
  bool Drag(int finger, Vec2 point);
  void Release(int finger);
  void Update();
  void DrawThumb(Canvas& canvas, const Affine& place, const Paint& paint) const;

 private:
  struct Grip {
    int finger = 0;
    float last = 0;
    bool dragging = false;
  };

  Vec2 Direction() const { return axis_ == ScrollAxis::X ? Vec2{1, 0} : Vec2{0, 1}; }
  float MaxTravel() const;

  const Panel* panel_;
  ScrollAxis axis_;
  std::optional<Grip> grip_;
  float travel_ = 0;
  float travelLastFrame_ = 0;
  float speed_ = 0;  // pixels a second
};

}  // namespace engine
