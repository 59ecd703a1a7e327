/*
 * Turns a collider's shape into Box2D fixtures. A shape with a radius becomes circles joined by a
 * box; any other is split into closed loops, which become one convex polygon or a set of chains.
 * Each fixture carries a pointer to its collider, which ColliderOf reads back, so the collider
 * must stay at its address while the fixtures exist.
 */
#include "engine/physics/box2d/fixtures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/physics/box2d/convert.h"
#include "engine/physics/shape.h"

namespace engine {
namespace {

using Loop = std::vector<b2Vec2>;

// Box2D aborts on corners closer than half of this, and on outlines without an area.
constexpr float kShortestEdge = 2 * b2_linearSlop;
constexpr float kSmallestArea = 1e-4f;

// Sums a fan of triangles from the first corner. A unit square gives 1 + 1 = 2, halved to 1. Fewer
// than three corners give 0, so Loops rejects them before it uses the first two.
float Area(const Loop& loop) {
  float twice = 0;
  for (std::size_t i = 2; i < loop.size(); ++i) {
    twice += b2Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
  }
  return std::abs(twice) / 2;
}

// Each goes round with the solid on its left.
std::vector<Loop> Loops(const Shape& shape) {
  std::vector<Loop> loops;
  Loop loop;
  for (const Shape::Edge& edge : shape.Edges()) {
    const b2Vec2 corner = ToBox2d(edge.from);
    if (loop.empty() || b2Distance(loop.back(), corner) > kShortestEdge) loop.push_back(corner);
    // The first corner is always kept exactly, so an edge that ends on it closes the loop.
    if (edge.to != FromBox2d(loop.front())) continue;

    while (loop.size() > 1 && b2Distance(loop.back(), loop.front()) <= kShortestEdge) {
      loop.pop_back();
    }
    if (Area(loop) > kSmallestArea) {
      const Vec2 middle = FromBox2d(loop[0] + loop[1]) / 2;
      const Vec2 left = FromBox2d((loop[1] - loop[0]).Skew()).Normalized();
      // Probes just left of the first edge's middle. If that point is not solid, the loop runs the
      // wrong way round.
      if (!shape.Contains(middle + left * b2_linearSlop)) std::reverse(loop.begin(), loop.end());
      loops.push_back(loop);
    }
    loop.clear();
  }
  return loops;
}

bool FitsOnePolygon(const Loop& loop) {
  const std::size_t count = loop.size();
  if (count > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const b2Vec2 corner = loop[(i + 1) % count];
    // With the solid on the left, a negative cross product is a right turn, which makes the
    // outline concave.
    if (b2Cross(corner - loop[i], loop[(i + 2) % count] - corner) < 0) return false;
  }
  return true;
}

void ForEachRoundPiece(const Shape& shape, auto take) {
  const auto [from, to] = shape.Edges().front();
  b2CircleShape end;
  end.m_radius = shape.Radius();
  end.m_p = ToBox2d(from);
  // The same circle is changed and passed on again below, which works because CreateFixture clones
  // the shape it is given.
  take(end);

  const float length = Distance(from, to);
  if (length <= kShortestEdge) return;
  end.m_p = ToBox2d(to);
  take(end);

  // A polygon has a skin, which must end flush with the circles.
  const float halfWidth = shape.Radius() - b2_polygonRadius;
  if (halfWidth <= kShortestEdge) return;
  b2PolygonShape middle;
  middle.SetAsBox(length / 2, halfWidth, ToBox2d((from + to) / 2), (to - from).Angle() * kDegToRad);
  take(middle);
}

void ForEachOutlinePiece(const Shape& shape, auto take) {
  const std::vector<Loop> loops = Loops(shape);
  for (const Loop& loop : loops) {
    const auto count = static_cast<int>(loop.size());
    // A second loop may be a hole, which a polygon would fill. Chains collide on one side only,
    // the right of their direction, which is why Loops keeps the solid on the left.
    if (loops.size() == 1 && FitsOnePolygon(loop)) {
      b2PolygonShape polygon;
      polygon.Set(loop.data(), count);
      take(polygon);
    } else {
      b2ChainShape chain;
      chain.CreateLoop(loop.data(), count);
      take(chain);
    }
  }
}

}  // namespace

std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Shape& shape, Collider& collider) {
  std::vector<b2Fixture*> fixtures;
  const auto take = [&](const b2Shape& piece) {
    // The density stays zero, so adding a fixture leaves the body's mass to whoever sets it.
    b2FixtureDef definition;
    definition.shape = &piece;
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&collider);
    fixtures.push_back(body.CreateFixture(&definition));
  };
  shape.Radius() > 0 ? ForEachRoundPiece(shape, take) : ForEachOutlinePiece(shape, take);
  return fixtures;
}

Collider& ColliderOf(b2Fixture& fixture) {
  return *std::bit_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace engine
