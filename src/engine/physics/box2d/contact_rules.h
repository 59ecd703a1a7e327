#pragma once

#include <box2d/b2_world_callbacks.h>

#include "engine/core/math.h"

struct b2WorldManifold;

namespace engine {

class Collider;
class ColliderIndex;
class CollisionFilter;
class ContactReports;

// Judges each contact just before Box2D solves it, and notes it for the reports. Deciding here, and
// not when a contact is first made, is what lets a switch of the filter hold from the next step.
class ContactRules final : public b2ContactListener {
 public:
  ContactRules(const CollisionFilter& filter, ColliderIndex& index, ContactReports& reports)
      : filter_(filter), index_(index), reports_(reports) {}

  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

 private:
  bool FlattenSeam(b2Contact& contact, const b2WorldManifold& touch);
  bool IsSeamUnderCut(b2Contact& contact, const b2WorldManifold& touch);
  // Whether other static ground that stops the foot lies just that way from a corner of `ground`.
  bool HasNeighbour(b2Fixture& ground, b2Fixture& foot, Vec2 corner, Vec2 towards);

  const CollisionFilter& filter_;
  ColliderIndex& index_;
  ContactReports& reports_;
};

}  // namespace engine
