#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

struct ContactPoint {
  Vec2 point;
  // From the other body towards the one that receives the report.
  Vec2 normal;
};

// Two solid colliders touch, as one side sees it. A report, and likewise a trigger's, goes to the
// components on the collider's object and to those on the object of its body.
struct Collision {
  // The other side: the object of its body, or of its collider when it has none.
  Ref<Object> object;
  Ref<Collider> collider;
  Ref<Body> body;
  // The receiver's side.
  Ref<Collider> ownCollider;
  // The most head-on comes first. Empty when the contact ends.
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
