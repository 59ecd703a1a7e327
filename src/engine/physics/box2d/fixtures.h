#pragma once

#include <vector>

class b2Body;
class b2Fixture;

namespace engine {

class Collider;
class Shape;

// Gives the body a shape, in the body's space, on behalf of a collider. What is too small for Box2D
// to handle gets no fixture.
std::vector<b2Fixture*> CreateFixtures(b2Body& body, const Shape& shape, Collider& collider);

Collider& ColliderOf(b2Fixture& fixture);

}  // namespace engine
