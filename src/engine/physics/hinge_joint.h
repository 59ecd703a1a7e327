#pragma once

#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"

namespace engine {

// While enabled, holds a point of its object's body to a point of another body, which it then does
// not collide with. Without another body the point is pinned to the world where it is. A body only
// swings about its hinge when its `fixedRotation` is off.
class HingeJoint final : public Component {
 public:
  static void Describe(Fields<HingeJoint>& fields);

  void OnEnable() override;
  void OnDisable() override;

  // In this object's space.
  Vec2 anchor;
  Ref<Body> connectedBody;
  // In the space of the connected body's object.
  Vec2 connectedAnchor;
};

}  // namespace engine
