/*
 * Small value types for 2D geometry and colours, with the arithmetic on them. Angles are passed in
 * degrees and become radians only around the standard trigonometric calls. The y axis points up,
 * so positive turns go anticlockwise. Affine builds on Vec2, with two axes and an origin that
 * carry points from an inner space to an outer one, and its Bounds turns a mapped Rect back into
 * an axis-aligned one.
 */
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Unlike std::clamp this accepts low > high, and then tests `low` first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  // With low 10 and high 0, a value of 5 gives 10 and a value of 20 gives 0. NaN fails both tests
  // and comes back unchanged.
  if (value < low) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Not clamped: t outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // Rounding can make t = 1 miss `to` by a little, so callers that need an exact arrival must
  // return `to` themselves, as MoveTowards does.
  return from + (to - from) * t;
}

// The shortest turn from one angle to another, in degrees, within -180..180.
inline float AngleDelta(float from, float to) { return std::remainder(to - from, 360.0f); }

struct Vec2 {
  float x = 0;
  float y = 0;

  // Exact comparison, without a tolerance.
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }

  float Length() const { return std::sqrt(x * x + y * y); }
  // The zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    // Lengths up to 1e-6 count as zero, so rounding noise is not blown up into a full unit vector.
    return length > 1e-6f ? *this / length : Vec2{};
  }
  // Turned anticlockwise.
  Vec2 Rotated(float degrees) const {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {x * c - y * s, x * s + y * c};
  }
  // Degrees anticlockwise from the x axis.
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }
};

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies anticlockwise of a: Cross(kRight, kUp) is 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// Unsigned, in degrees; 0 when either vector is zero.
inline float AngleBetween(Vec2 a, Vec2 b) {
  if (a == Vec2{} || b == Vec2{}) return 0;
  // Works for vectors of unequal length without normalizing them; the absolute value folds both
  // turning directions into 0..180.
  return std::atan2(std::abs(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  // From (0, 0) to (10, 0) with a limit of 4, t is 0.4 and the result (4, 0). A negative limit
  // moves away from `to`, and the zero test then prevents a division by zero.
  return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

// An axis-aligned area; (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return Between(centre - size / 2, centre + size / 2);
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Centre() const { return Min() + Size() / 2; }
  // The low edges belong to the area and the high edges do not, so of two areas side by side only
  // one contains a point on the shared edge.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // Areas that merely touch do not overlap, but one of zero size strictly inside another does.
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  // The smallest area around both.
  Rect Joined(const Rect& o) const {
    // An empty Rect still counts as a point: joining with a default one stretches the result to
    // (0, 0).
    return Between({std::fmin(x, o.x), std::fmin(y, o.y)},
                   {std::fmax(Max().x, o.Max().x), std::fmax(Max().y, o.Max().y)});
  }
  // A negative margin shrinks; beyond half the size, width or height turns negative.
  constexpr Rect Grown(float margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
  }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
    // The shift binds tighter than the mask. For 0x2b2140, shift 16 leaves 0x2b, so red is 43 /
    // 255, about 0.17. Bits above the lowest 24 are ignored.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too, and like the other operators does not clamp; WithAlpha can put the alpha
  // back.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves.
  static Affine Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? kRight : kRight.Rotated(degrees);
    // The y axis is the x axis turned a quarter anticlockwise: at 90 degrees they are about (0, 1)
    // and (-1, 0). Each is scaled along itself, so an uneven scale does not skew.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  constexpr bool operator==(const Affine&) const = default;
  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  // `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    // Axes are directions and must not pick up the outer origin; only the inner origin is mapped
    // as a point.
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  // Negative when the map mirrors.
  constexpr float Determinant() const { return Cross(xAxis, yAxis); }
  // A collapsed map has no inverse; everything then maps to zero.
  constexpr Affine Inverse() const {
    const float det = Determinant();
    if (det == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    // The inverse must bring `origin` back to zero. This step uses the inverted axes, so they have
    // to be set first.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
  // The smallest axis-aligned area around the mapped one.
  Rect Bounds(const Rect& area) const {
    // The centre maps directly, and absolute axis parts add up the extents whichever way the axes
    // point. An area of 4 by 2 turned by 90 degrees becomes about 2 by 4.
    return Rect::Around(Point(area.Centre()),
                        {std::abs(xAxis.x) * area.width + std::abs(yAxis.x) * area.height,
                         std::abs(xAxis.y) * area.width + std::abs(yAxis.y) * area.height});
  }
};

}  // namespace engine
