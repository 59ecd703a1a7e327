#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The area a collider covers: either closed outlines, filled by the even-odd rule, or all that lies
// within a radius of one segment (a capsule, or a circle when the segment has no length).
class Shape {
 public:
  struct Edge {
    Vec2 from;
    Vec2 to;
  };
  struct Crossing {
    float distance = 0;
    Vec2 normal;
  };

  // These two replace the area, and keep the memory.
  void SetRound(Vec2 from, Vec2 to, float radius);
  void SetOutlines(std::span<const std::vector<Vec2>> outlines, const Affine& place);
  void SetOutline(std::span<const Vec2> outline, const Affine& place);

  // Outline after outline, each in its own order.
  const std::vector<Edge>& Edges() const { return edges_; }
  // Zero for outlines.
  float Radius() const { return radius_; }
  const Rect& Bounds() const { return bounds_; }

  bool Contains(Vec2 point) const;
  bool IsWithin(float margin, const Shape& other) const;
  // `direction` has length 1. A ray that starts inside hits at once, with the normal against it.
  std::optional<Crossing> Cast(Vec2 origin, Vec2 direction, float length) const;

 private:
  void AddOutline(std::span<const Vec2> outline, const Affine& place);
  void Measure();
  std::size_t ColumnAt(float x) const;
  // Visits at least the edges that reach between the two x, some maybe twice, until told true.
  template <class Visit>
  bool AnyEdge(float left, float right, Visit visit) const;

  std::vector<Edge> edges_;
  float radius_ = 0;
  Rect bounds_;
  // Only for long outlines: the edges that reach into each upright strip of the bounds.
  std::vector<std::vector<Edge>> columns_;
};

}  // namespace engine
