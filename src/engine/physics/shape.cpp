/*
 * Holds a shape as edges with a radius, and answers whether it contains a point, comes within a
 * margin of another shape or is hit by a ray. A radius above zero means a single edge thickened
 * all round, as for a circle or capsule; otherwise the edges form closed outlines. Each setter
 * refills the edges and ends with Measure, which derives the bounds and, for shapes with many
 * edges, columns that sort the edges by x. The queries depend on both being up to date.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace engine {
namespace {

using Edge = Shape::Edge;
using Crossing = Shape::Crossing;

constexpr std::size_t kMostEdgesWithoutColumns = 16;
constexpr float kColumnWidth = 2;
// Lets a ray through a corner meet at least one of its two edges, whatever the rounding.
constexpr float kEdgeOverhang = 1e-5f;

float SquaredDistance(Vec2 point, const Edge& edge) {
  const Vec2 along = edge.to - edge.from;
  const Vec2 offset = point - edge.from;
  const float reach = Dot(along, along);
  // Clamping keeps the nearest point on the edge. For the edge (0, 0) to (4, 0) and the point (6,
  // 0), the share 24 / 16 becomes 1, the gap (2, 0) and the result 4. An edge of no length is
  // treated as a point.
  const Vec2 gap = offset - along * (reach > 0 ? Clamp01(Dot(offset, along) / reach) : 0);
  return Dot(gap, gap);
}

bool Straddles(const Edge& edge, const Edge& line) {
  const Vec2 along = line.to - line.from;
  // An end lying exactly on the line gives 0 and does not count; the distances from the ends cover
  // that case.
  return Cross(along, edge.from - line.from) * Cross(along, edge.to - line.from) < 0;
}

float SquaredDistance(const Edge& a, const Edge& b) {
  if (Straddles(a, b) && Straddles(b, a)) return 0;
  // When two edges do not cross, the shortest way between them starts at an end of one of them.
  return std::min({SquaredDistance(a.from, b), SquaredDistance(a.to, b), SquaredDistance(b.from, a),
                   SquaredDistance(b.to, a)});
}

std::optional<Crossing> CastAtEdge(Vec2 origin, Vec2 direction, const Edge& edge) {
  const Vec2 along = edge.to - edge.from;
  const float slant = Cross(direction, along);
  if (slant == 0) return std::nullopt;
  // From (0, 0) along (1, 0) to the edge (3, -1) to (3, 1), slant is 2, distance 6 / 2 = 3 and
  // share 1 / 2, the middle of the edge.
  const float distance = Cross(edge.from - origin, along) / slant;
  const float share = Cross(edge.from - origin, direction) / slant;
  if (distance < 0 || share < -kEdgeOverhang || share > 1 + kEdgeOverhang) return std::nullopt;
  const Vec2 left = Vec2{-along.y, along.x}.Normalized();
  // Picks the side facing the ray, so the direction in which an outline runs does not matter.
  return Crossing{distance, slant > 0 ? left : -left};
}

std::optional<Crossing> CastAtCircle(Vec2 origin, Vec2 direction, Vec2 centre, float radius) {
  const float ahead = Dot(centre - origin, direction);
  const float aside = Cross(centre - origin, direction);
  // A circle centred behind the origin can be ruled out because Cast has already dealt with
  // origins inside the shape.
  if (ahead < 0 || std::abs(aside) > radius) return std::nullopt;
  // With the centre 10 ahead and 3 aside, a radius of 5 is met at 10 - 4 = 6.
  const float distance = std::max(0.0f, ahead - std::sqrt(radius * radius - aside * aside));
  return Crossing{distance, (origin + direction * distance - centre).Normalized()};
}

}  // namespace

void Shape::SetRound(Vec2 from, Vec2 to, float radius) {
  edges_.assign({{from, to}});
  radius_ = radius;
  Measure();
}

void Shape::SetOutlines(std::span<const std::vector<Vec2>> outlines, const Affine& place) {
  edges_.clear();
  radius_ = 0;
  for (const auto& outline : outlines) AddOutline(outline, place);
  Measure();
}

void Shape::SetOutline(std::span<const Vec2> outline, const Affine& place) {
  edges_.clear();
  radius_ = 0;
  AddOutline(outline, place);
  Measure();
}

void Shape::AddOutline(std::span<const Vec2> outline, const Affine& place) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    edges_.push_back({place.Point(outline[i]), place.Point(outline[(i + 1) % outline.size()])});
  }
}

void Shape::Measure() {
  Vec2 low = edges_.empty() ? Vec2{} : edges_.front().from;
  Vec2 high = low;
  for (const Edge& edge : edges_) {
    // Looking at `to` is enough: in a closed outline each `from` is another edge's `to`, and a
    // round shape's only `from` is the starting value.
    low = {std::min(low.x, edge.to.x), std::min(low.y, edge.to.y)};
    high = {std::max(high.x, edge.to.x), std::max(high.y, edge.to.y)};
  }
  bounds_ = Rect::Between(low, high).Grown(radius_);

  columns_.clear();
  if (edges_.size() <= kMostEdgesWithoutColumns) return;
  // A width of 5 gives 2 + 1 = 3 columns, the last one partly filled.
  columns_.resize(static_cast<std::size_t>(bounds_.width / kColumnWidth) + 1);
  for (const Edge& edge : edges_) {
    const std::size_t last = ColumnAt(std::max(edge.from.x, edge.to.x));
    // An edge is entered in every column it spans, so a search of any one of them finds it.
    for (std::size_t i = ColumnAt(std::min(edge.from.x, edge.to.x)); i <= last; ++i) {
      columns_[i].push_back(edge);
    }
  }
}

std::size_t Shape::ColumnAt(float x) const {
  const auto last = static_cast<float>(columns_.size() - 1);
  // Positions outside the bounds fall into the first or last column, so callers may ask for a
  // wider range.
  return static_cast<std::size_t>(Clamp((x - bounds_.x) / kColumnWidth, 0.0f, last));
}

template <class Visit>
bool Shape::AnyEdge(float left, float right, Visit visit) const {
  if (columns_.empty()) return std::any_of(edges_.begin(), edges_.end(), visit);
  // An edge that spans several columns may be visited more than once, so a visitor for which that
  // matters must ask for a single column.
  for (std::size_t i = ColumnAt(left), last = ColumnAt(right); i <= last; ++i) {
    if (std::any_of(columns_[i].begin(), columns_[i].end(), visit)) return true;
  }
  return false;
}

bool Shape::Contains(Vec2 point) const {
  if (radius_ > 0) return SquaredDistance(point, edges_.front()) <= radius_ * radius_;
  if (!bounds_.Contains(point)) return false;
  bool inside = false;
  // Counts the edges above the point, an odd number meaning inside, which is what makes an outline
  // within another a hole. Asking for one x reads one column, so no edge flips the result twice.
  AnyEdge(point.x, point.x, [&](const Edge& edge) {
    // A corner shared by two edges is counted consistently, and a vertical edge is left out, which
    // also avoids dividing by zero.
    if ((edge.from.x > point.x) != (edge.to.x > point.x)) {
      const float share = (point.x - edge.from.x) / (edge.to.x - edge.from.x);
      inside ^= Lerp(edge.from.y, edge.to.y, share) > point.y;
    }
    return false;
  });
  return inside;
}

bool Shape::IsWithin(float margin, const Shape& other) const {
  // Makes this the shape with more edges, whose columns then narrow the search.
  if (other.edges_.size() > edges_.size()) return other.IsWithin(margin, *this);
  const Rect near = other.bounds_.Grown(margin);
  if (other.edges_.empty() || !bounds_.Overlaps(near)) return false;
  // Catches a small shape deep inside this one, where no edges come near each other; the test on
  // `own.from` below covers the reverse.
  if (Contains(other.edges_.front().from)) return true;
  const float reach = radius_ + other.radius_ + margin;
  return AnyEdge(near.x, near.Max().x, [&](const Edge& own) {
    return other.Contains(own.from) ||
           std::any_of(other.edges_.begin(), other.edges_.end(), [&](const Edge& theirs) {
             return SquaredDistance(own, theirs) <= reach * reach;
           });
  });
}

std::optional<Crossing> Shape::Cast(Vec2 origin, Vec2 direction, float length) const {
  if (Contains(origin)) return Crossing{0, -direction};
  std::optional<Crossing> nearest;
  const auto consider = [&](const std::optional<Crossing>& crossing) {
    // Nothing beyond the ray's length is taken, and later only what is at least as near as the
    // best so far.
    if (crossing && crossing->distance <= (nearest ? nearest->distance : length)) {
      nearest = crossing;
    }
    // Keeps AnyEdge going, since a later edge may be nearer.
    return false;
  };
  if (radius_ > 0) {
    const auto [from, to] = edges_.front();
    // A capsule's surface is its two end circles and two straight sides, each side lying one
    // radius off the middle line.
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x}.Normalized() * radius_;
    consider(CastAtCircle(origin, direction, from, radius_));
    consider(CastAtCircle(origin, direction, to, radius_));
    consider(CastAtEdge(origin, direction, {from + side, to + side}));
    consider(CastAtEdge(origin, direction, {from - side, to - side}));
  } else {
    const float endX = origin.x + direction.x * length;
    AnyEdge(std::min(origin.x, endX), std::max(origin.x, endX),
            [&](const Edge& edge) { return consider(CastAtEdge(origin, direction, edge)); });
  }
  return nearest;
}

}  // namespace engine
