/*
 * Mirrors bodies, solid colliders and hinges in a Box2D world. Each body gets a twin that holds
 * the fixtures of its colliders, while a collider without a body gets a twin of its own. A step
 * updates hinges, writes the bodies' settings into their twins, runs the solver, and copies the
 * motion back to the scene. Masses and joints are rebuilt only when something they depend on has
 * changed.
 */
#include "engine/physics/box2d/simulation.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d/convert.h"
#include "engine/physics/box2d/fixtures.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;
// The solver leaves a resting body a trace of speed, where rules ask whether it is exactly zero.
constexpr float kRestSpeed = 1e-4f;
// Within its body, a collider has not moved when only by this much rounding.
constexpr float kRounding = 5e-4f;
// SetMassData would turn a mass of zero or less into 1.
constexpr float kSmallestMass = 1e-4f;
// Keeps a body without extent turnable.
constexpr float kSmallestGyration = 0.01f;

b2BodyType TwinType(BodyType type) {
  if (type == BodyType::Dynamic) return b2_dynamicBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Body* CreateTwin(b2World& world) {
  const b2BodyDef definition;
  return world.CreateBody(&definition);
}

// A twin has no scale, so scale has to be built into the fixtures and anchors instead.
void PutAt(b2Body& twin, const Object& object) {
  twin.SetTransform(ToBox2d(object.Position()), object.Angle() * kDegToRad);
}

// From an object's space to that of the holder's twin, which is placed and turned but not scaled.
Affine InHolder(const Object& object, const Object& holder) {
  // For a holder at (5, 0) turned by 90 degrees, an object at (5, 2) is offset by (0, 2), which
  // turns back to (2, 0).
  Affine place = object.World();
  place.origin -= holder.Position();
  return Affine::Place({}, -holder.Angle()) * place;
}

bool AreAlike(Vec2 a, Vec2 b) { return Distance(a, b) < kRounding; }

bool AreAlike(const Affine& a, const Affine& b) {
  return AreAlike(a.xAxis, b.xAxis) && AreAlike(a.yAxis, b.yAxis) && AreAlike(a.origin, b.origin);
}

float Settled(float speed) { return std::abs(speed) < kRestSpeed ? 0 : speed; }

}  // namespace

Simulation::Simulation(const CollisionFilter& filter, ColliderIndex& index, ContactReports& reports)
    : rules_(filter, index, reports), world_({0, kGravity}), fixedPoint_(CreateTwin(world_)) {
  // Box2D does not call PreSolve for sleeping bodies, so letting them sleep would end the contact
  // notes of anything at rest.
  world_.SetAllowSleeping(false);
  world_.SetContactListener(&rules_);
}

// Gives null both for no body and for one that has not been added; Update has to tell the two
// apart.
Simulation::Mover* Simulation::MoverOf(const Body* body) {
  const auto found = body ? movers_.find(body->Id()) : movers_.end();
  return found == movers_.end() ? nullptr : &found->second;
}

void Simulation::Add(Body& body) {
  // Makes the next Prepare put the new twin, which starts at the origin, where the object is.
  body.displaced_ = true;
  movers_[body.Id()] = {&body, CreateTwin(world_)};
}

void Simulation::Remove(const Body& body) {
  const auto mover = movers_.extract(body.Id());
  if (!mover) return;
  b2Body* twin = mover.mapped().twin;
  // DestroyBody also destroys the fixtures and joints attached to the twin, so the records that
  // point to them must go first. A collider with several fixtures is erased repeatedly, which does
  // no harm.
  for (b2Fixture* fixture = twin->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    solids_.erase(ColliderOf(*fixture).Id());
  }
  for (auto& [id, hinge] : hinges_) {
    if (hinge.twin && (hinge.twin->GetBodyA() == twin || hinge.twin->GetBodyB() == twin)) {
      Release(hinge);
    }
  }
  world_.DestroyBody(twin);
}

void Simulation::Add(HingeJoint& joint) { hinges_[joint.Id()] = {&joint}; }

void Simulation::Remove(const HingeJoint& joint) {
  if (const auto hinge = hinges_.extract(joint.Id())) Release(hinge.mapped());
}

void Simulation::Place(Collider& collider) {
  const Object& object = collider.GetObject();
  Mover* mover = MoverOf(collider.GetBody().Get());
  // Without a body the object is its own holder, so position and angle cancel out and only its
  // scaling is left. Moving such a collider therefore keeps its fixtures and just moves its twin.
  const Affine inHolder = InHolder(object, mover ? mover->body->GetObject() : object);

  if (const auto found = solids_.find(collider.Id()); found != solids_.end()) {
    const Solid& solid = found->second;
    const bool sameHolder = mover ? solid.holder == mover->twin : solid.ownsHolder;
    // The revision and the placement are what the fixtures were made from; if either differs, they
    // are built anew.
    if (sameHolder && solid.revision == collider.Revision() && AreAlike(solid.inHolder, inHolder)) {
      if (!mover) PutAt(*solid.holder, object);
      return;
    }
    Remove(collider);
  }

  b2Body* holder = mover ? mover->twin : CreateTwin(world_);
  if (mover) {
    mover->massIsStale = true;
  } else {
    PutAt(*holder, object);
  }
  collider.BuildShape(scratch_, inHolder);
  std::vector<b2Fixture*> fixtures = CreateFixtures(*holder, scratch_, collider);
  // A shape too small for any fixture leaves no record, so its own twin would be lost if it were
  // not destroyed here. The next call tries again.
  if (!fixtures.empty()) {
    solids_[collider.Id()] = {holder, !mover, std::move(fixtures), inHolder, collider.Revision()};
  } else if (!mover) {
    world_.DestroyBody(holder);
  }
}

void Simulation::Remove(const Collider& collider) {
  const auto entry = solids_.extract(collider.Id());
  if (!entry) return;
  const Solid& solid = entry.mapped();
  if (solid.ownsHolder) {
    world_.DestroyBody(solid.holder);
    return;
  }
  for (b2Fixture* fixture : solid.fixtures) solid.holder->DestroyFixture(fixture);
  // Box2D recomputes a body's mass when a fixture is destroyed, overwriting the one set by
  // UpdateMass.
  for (auto& [id, mover] : movers_) mover.massIsStale |= mover.twin == solid.holder;
}

void Simulation::Step() {
  // Hinges come first because Update reads displaced_, which Prepare clears. All twins must be
  // prepared before the solver runs, since it moves them together.
  for (auto& [id, hinge] : hinges_) Update(hinge);
  for (auto& [id, mover] : movers_) Prepare(mover);
  world_.Step(kStepSeconds, kVelocityPasses, kPositionPasses);
  for (const auto& [id, mover] : movers_) Adopt(mover);
}

void Simulation::Update(Hinge& hinge) {
  const HingeJoint& joint = *hinge.joint;
  const Object& object = joint.GetObject();
  const Mover* own = MoverOf(object.Get<Body>().Get());
  const Mover* other = MoverOf(joint.connectedBody.Get());
  // A connected body that is not simulated lets the hinge go, rather than pinning it to the world
  // as having no connected body does.
  if (!own || own == other || (joint.connectedBody && !other)) {
    Release(hinge);
    return;
  }

  b2Body* otherTwin = other ? other->twin : fixedPoint_;
  const bool sameBodies = hinge.twin && hinge.twin->GetBodyA() == otherTwin;
  // An anchor of (1, 0) on an object scaled by 2 lies at (2, 0) on the unscaled twin.
  const Vec2 anchor = joint.anchor * object.Scale();
  Vec2 otherAnchor = hinge.otherAnchor;
  if (other) {
    otherAnchor = joint.connectedAnchor * other->body->GetObject().Scale();
  } else if (!sameBodies || own->body->displaced_) {
    otherAnchor = object.World().Point(joint.anchor);
  }
  if (sameBodies && AreAlike(anchor, hinge.anchor) && AreAlike(otherAnchor, hinge.otherAnchor)) {
    return;
  }

  Release(hinge);
  b2RevoluteJointDef definition;
  definition.bodyA = otherTwin;
  definition.bodyB = own->twin;
  definition.localAnchorA = ToBox2d(otherAnchor);
  definition.localAnchorB = ToBox2d(anchor);
  hinge = {hinge.joint, world_.CreateJoint(&definition), anchor, otherAnchor};
}

void Simulation::Release(Hinge& hinge) {
  // Clearing the pointer makes a second release harmless.
  if (hinge.twin) world_.DestroyJoint(std::exchange(hinge.twin, nullptr));
}

void Simulation::Prepare(Mover& mover) {
  Body& body = *mover.body;
  b2Body& twin = *mover.twin;
  if (std::exchange(body.displaced_, false)) PutAt(twin, body.GetObject());
  if (twin.GetType() != TwinType(body.type) || twin.IsFixedRotation() != body.fixedRotation) {
    twin.SetType(TwinType(body.type));
    twin.SetFixedRotation(body.fixedRotation);
    // SetType and SetFixedRotation both make Box2D recompute the mass.
    mover.massIsStale = true;
  }
  // Box2D ignores mass data for other types. The stale mark stays set until the body becomes
  // dynamic.
  if (body.type == BodyType::Dynamic) UpdateMass(mover);
  twin.SetBullet(body.continuous);
  twin.SetGravityScale(body.gravityScale);
  twin.SetLinearDamping(body.drag);
  twin.SetAngularDamping(body.angularDrag);
  // A velocity that is infinite or NaN would spread through the solver, so it counts as zero.
  twin.SetLinearVelocity(std::isfinite(body.velocity.Length()) ? ToBox2d(body.velocity)
                                                               : b2Vec2_zero);
  twin.SetAngularVelocity(body.angularVelocity * kDegToRad);
  // Taking the force out as it is applied keeps it from acting in the next step too.
  twin.ApplyForceToCenter(ToBox2d(std::exchange(body.force_, {})), true);
  // Read after any placement by hand, so that Adopt measures only what the solver did.
  mover.start = FromBox2d(twin.GetPosition());
  mover.startRadians = twin.GetAngle();
}

// A body that can turn has its mass spread evenly over the bounds of its first collider.
void Simulation::UpdateMass(Mover& mover) {
  const Body& body = *mover.body;
  const float mass = std::max(body.mass, kSmallestMass);
  // The exchange comes first, so the mark is cleared whatever the second test says. Comparing with
  // the clamped mass avoids setting a tiny one again every step.
  if (!std::exchange(mover.massIsStale, false) && mover.twin->GetMass() == mass) return;

  Shape shape;
  const Ref<Collider> collider = body.GetObject().GetBelow<Collider>();
  if (collider && !body.fixedRotation) {
    collider->BuildShape(shape, InHolder(collider->GetObject(), body.GetObject()));
  }
  const Vec2 centre = shape.Bounds().Centre();
  const Vec2 size = shape.Bounds().Size();
  const float gyration = std::max(Dot(size, size) / 12, kSmallestGyration);
  // Box2D wants inertia about the body's origin, hence the added square of the centre's distance.
  // For mass 3 and a collider of 1 by 2 centred at (0, 1), gyration is 5 / 12 = 0.417 and the
  // inertia 3 × 1.417 = 4.25.
  const b2MassData data{mass, ToBox2d(centre), mass * (gyration + Dot(centre, centre))};
  mover.twin->SetMassData(&data);
}

void Simulation::Adopt(const Mover& mover) {
  Body& body = *mover.body;
  const b2Body& twin = *mover.twin;
  body.velocity = {Settled(twin.GetLinearVelocity().x), Settled(twin.GetLinearVelocity().y)};
  body.angularVelocity = Settled(twin.GetAngularVelocity()) * kRadToDeg;

  // A body above this one may just have carried it off; its own motion then comes on top.
  const bool carried = body.displaced_;
  Object& object = body.GetObject();
  const Vec2 end = FromBox2d(twin.GetPosition());
  // If the body moved from (0, 0) to (1, 0) while its object was carried to (0, 3), the object
  // ends at (1, 3). When not carried it takes the twin's exact position, so no rounding builds up.
  if (end != mover.start) carried ? object.Move(end - mover.start) : object.SetPosition(end);
  if (const float turn = twin.GetAngle() - mover.startRadians; turn != 0) {
    object.SetAngle(object.Angle() + turn * kRadToDeg);
  }
  // Moving the object can set the mark through OnPlacementChanged, and the solver's own move must
  // not count as one by hand. A carried body keeps it, so the next Prepare brings the twin along.
  body.displaced_ = carried;
}

}  // namespace engine
