/*
 * Copies vectors to and from Box2D's type, without scaling units.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/math.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
