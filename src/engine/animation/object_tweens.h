#pragma once

// Tweens of a scene object. Each starts from where the object is when its delay is over, and has
// the object as its target, so KillTweens(object) ends them all.

#include <vector>

#include "engine/animation/tween.h"

namespace engine {

class Object;
class Renderer;

Tween TweenPosition(Object& object, Vec2 to, float seconds);
Tween TweenX(Object& object, float to, float seconds);
Tween TweenY(Object& object, float to, float seconds);
Tween TweenZ(Object& object, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec2 to, float seconds);
Tween TweenLocalX(Object& object, float to, float seconds);
Tween TweenLocalY(Object& object, float to, float seconds);
Tween TweenLocalZ(Object& object, float to, float seconds);
Tween TweenScale(Object& object, Vec2 to, float seconds);
// The short way round.
Tween TweenLocalAngle(Object& object, float degrees, float seconds);

// These have the renderer as their target.
Tween TweenColor(Renderer& renderer, Color to, float seconds);
Tween TweenAlpha(Renderer& renderer, float to, float seconds);

// To a place in the world, in arcs that rise `height` above the straight way.
Tween TweenJump(Object& object, Vec2 to, float height, int jumps, float seconds);
// Swings `vibrations` times a second, less and less far, each time up to `randomness` degrees off
// the opposite direction. It adds to whatever else moves the object, and sums to nothing.
Tween TweenShake(Object& object, float seconds, float strength, int vibrations = 10,
                 float randomness = 90);
// Through the points, along straight lines and at an even pace. `place` receives each position.
Tween TweenPath(const Tracked& target, std::vector<Vec2> points, float seconds,
                Delegate<Vec2> place);

}  // namespace engine
