/*
 * Registers the hinge's fields and hands the joint to Physics while it is enabled; Physics passes
 * both calls on to its Simulation.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"

namespace engine {

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
  fields.Add("anchor", &HingeJoint::anchor).Add("connectedBody", &HingeJoint::connectedBody);
  fields.Add("connectedAnchor", &HingeJoint::connectedAnchor);
}
REGISTER_COMPONENT(HingeJoint);

void HingeJoint::OnEnable() { Singleton<Physics>().Add(*this); }

void HingeJoint::OnDisable() { Singleton<Physics>().Remove(*this); }

}  // namespace engine
