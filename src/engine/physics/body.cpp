/*
 * Describes and validates a physics body and passes its changes of state on. Enabling registers it
 * with the physics singleton and disabling takes it out. Creation, destruction, enabling and
 * disabling all end by notifying the colliders on and below its object.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace engine {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
  fields.Add("friction", &PhysicsMaterial::friction);
  fields.Add("bounciness", &PhysicsMaterial::bounciness);
}

void Body::Describe(Fields<Body>& fields) {
  fields.Add("type", &Body::type).Add("mass", &Body::mass).Add("gravityScale", &Body::gravityScale);
  fields.Add("velocity", &Body::velocity).Add("angularVelocity", &Body::angularVelocity);
  fields.Add("drag", &Body::drag).Add("angularDrag", &Body::angularDrag);
  fields.Add("fixedRotation", &Body::fixedRotation).Add("continuous", &Body::continuous);
  fields.Add("material", &Body::material);
}
REGISTER_COMPONENT(Body);

void Body::CheckContent() const {
  if (mass <= 0) throw std::invalid_argument("a body's mass must be above 0");
}

void Body::OnCreate() { ReviewColliders(); }

void Body::OnDestroy() { ReviewColliders(); }

void Body::OnEnable() {
  Singleton<Physics>().Add(*this);
  ReviewColliders();
}

void Body::OnDisable() {
  // The registration changes before the colliders are notified, so whatever they look up in
  // response already finds the body gone. OnEnable keeps the same order.
  Singleton<Physics>().Remove(*this);
  ReviewColliders();
}

void Body::ReviewColliders() {
  for (const Ref<Collider>& collider : GetObject().GetAllBelow<Collider>()) {
    collider->OnAncestryChanged();
  }
}

}  // namespace engine
