/*
 * Builds tweens for objects and renderers out of a getter, a setter and an end value. Plain
 * properties go through TweenMember or TweenAxis, while jumps, shakes and paths work out their own
 * position from the tween's progress. The callbacks hold plain references to what they change,
 * which is also passed along as the tween's target.
 */
#include "engine/animation/object_tweens.h"

#include "engine/animation/timeline.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

template <class T>
Tween TweenMember(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to,
                  float seconds) {
  return TweenProperty(
      object, [&object, get] { return (object.*get)(); },
      [&object, set](T value) { (object.*set)(value); }, to, seconds);
}

// For one coordinate of a position, so that tweens of x and y can run side by side.
Tween TweenAxis(Object& object, Vec2 (Object::*get)() const, void (Object::*set)(Vec2),
                float Vec2::* axis, float to, float seconds) {
  const auto write = [&object, get, set, axis](float value) {
    // Read anew on each write, which keeps whatever else has happened to the other coordinate.
    Vec2 position = (object.*get)();
    position.*axis = value;
    (object.*set)(position);
  };
  return TweenProperty(
      object, [&object, get, axis] { return (object.*get)().*axis; }, write, to, seconds);
}

}  // namespace

Tween TweenPosition(Object& object, Vec2 to, float seconds) {
  return TweenMember(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween TweenX(Object& object, float to, float seconds) {
  return TweenAxis(object, &Object::Position, &Object::SetPosition, &Vec2::x, to, seconds);
}

Tween TweenY(Object& object, float to, float seconds) {
  return TweenAxis(object, &Object::Position, &Object::SetPosition, &Vec2::y, to, seconds);
}

Tween TweenZ(Object& object, float to, float seconds) {
  return TweenMember(object, &Object::Z, &Object::SetZ, to, seconds);
}

Tween TweenLocalPosition(Object& object, Vec2 to, float seconds) {
  return TweenMember(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween TweenLocalX(Object& object, float to, float seconds) {
  return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::x, to,
                   seconds);
}

Tween TweenLocalY(Object& object, float to, float seconds) {
  return TweenAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, &Vec2::y, to,
                   seconds);
}

Tween TweenLocalZ(Object& object, float to, float seconds) {
  return TweenMember(object, &Object::LocalZ, &Object::SetLocalZ, to, seconds);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
  return TweenMember(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween TweenLocalAngle(Object& object, float degrees, float seconds) {
  // Starting at the end minus the delta makes the tween cover just that difference and finish on
  // `degrees` itself. With a target of 10 and a delta of 20 it runs from -10 to 10.
  return TweenProperty(
      object, [&object, degrees] { return degrees - AngleDelta(object.LocalAngle(), degrees); },
      [&object](float angle) { object.SetLocalAngle(angle); }, degrees, seconds);
}

// Writes alpha too, so a TweenAlpha running on the same renderer would compete with it.
Tween TweenColor(Renderer& renderer, Color to, float seconds) {
  return TweenProperty(
      renderer, [&renderer] { return renderer.color; },
      [&renderer](Color color) { renderer.color = color; }, to, seconds);
}

Tween TweenAlpha(Renderer& renderer, float to, float seconds) {
  return TweenProperty(
      renderer, [&renderer] { return renderer.color.a; },
      [&renderer](float alpha) { renderer.color.a = alpha; }, to, seconds);
}

Tween TweenJump(Object& object, Vec2 to, float height, int jumps, float seconds) {
  auto fly = [&object, to, height, jumps, from = std::optional<Vec2>()](float t) mutable {
    // Taken at the first step, not when the tween is made, so the jump begins where the object is
    // by then.
    if (!from) from = object.Position();
    // Progress within the current jump, from 0 up to 1. With two jumps, t = 0.25 and t = 0.75 both
    // give 0.5, where 4 * arc * (1 - arc) is 1 and the object is at full height. At t = 1 it is 0
    // again, so the object lands on `to`.
    const float arc = std::fmod(t * static_cast<float>(jumps), 1.0f);
    object.SetPosition(Lerp(*from, to, t) + kUp * (4 * height * arc * (1 - arc)));
  };
  return StartTween(object, seconds, {&object, fly});
}

Tween TweenShake(Object& object, float seconds, float strength, int vibrations, float randomness) {
  // At least 2, because the keys between the ends run from 1 to swings - 1 and one is needed to
  // move at all. 10 vibrations over half a second give 5 swings.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrations) * seconds));
  Track<Vec2> offsets;
  offsets.Add(0, {});
  Random& random = ShakeRandom();
  float direction = random.Float(0, 360);
  for (int swing = 1; swing < swings; ++swing) {
    // With 5 swings the four offsets have 1, 0.8, 0.6 and 0.4 of the strength, and the last key
    // brings the object back.
    const float fade = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    offsets.Add(static_cast<float>(swing) / static_cast<float>(swings),
                kRight.Rotated(direction) * strength * fade);
    // Each swing goes roughly against the one before; a randomness of 0 keeps them all on one
    // line.
    direction += 180 + random.Float(-randomness, randomness);
  }
  offsets.Add(1, {});
  auto shake = [&object, offsets, applied = Vec2{}](float t) mutable {
    const Vec2 offset = offsets.At(t);
    // Moves by the change since the last step, so other movement of the object is kept. The
    // offsets end at zero, so the shake itself leaves no shift behind.
    object.Move(offset - std::exchange(applied, offset));
  };
  // The keys already hold the timing and the fading, which another ease would distort.
  return StartTween(object, seconds, {&object, std::move(shake)}).SetEase(Ease::Linear);
}

Tween TweenPath(const Tracked& target, std::vector<Vec2> points, float seconds,
                Delegate<Vec2> place) {
  if (points.empty()) return {};
  // Keyed by distance covered instead of time, so that long and short legs are travelled at the
  // same speed under a linear ease. Points (0, 0), (3, 0) and (3, 1) get the keys 0, 3 and 4, and
  // halfway, at distance 2, the place is (2, 0).
  Track<Vec2> byDistance;
  float length = 0;
  // Starting from the first point makes its own step 0 long, which puts its key at 0.
  Vec2 previous = points.front();
  for (const Vec2 point : points) {
    length += Distance(std::exchange(previous, point), point);
    byDistance.Add(length, point, Ease::Linear);
  }
  return TweenValue(target, 0.0f, length, seconds,
                    [byDistance, place](float distance) { place(byDistance.At(distance)); });
}

}  // namespace engine
