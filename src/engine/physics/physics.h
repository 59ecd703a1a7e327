#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision_filter.h"
#include "engine/scene/object.h"

namespace engine {

class ColliderIndex;
class ContactReports;
class HingeJoint;
class Simulation;

inline constexpr float kGravity = -9.81f;

// False, and all zero, for a ray that hit nothing.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
  Object& GetObject() const { return collider->GetObject(); }
};

// Rays see every collider that is on, triggers too, where its object is at this moment. One that
// starts inside a collider hits it at distance 0 with the normal against the ray; one of no length
// hits nothing. Of two hits equally near, the solid one comes first, and then the older one.
RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::All());
RayHit Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All());
// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length,
                               LayerMask layers = LayerMask::All());

// The bodies, colliders and joints of the scene, and the switches between them:
// Singleton<Physics>().
class Physics : public Tracked, public CollisionFilter {
 public:
  Physics();
  ~Physics() override;

  // The colliders that are on, on those layers, and whose bounds meet the area; in no fixed order.
  // The result lasts until the next call.
  const std::vector<Collider*>& CollidersNear(const Rect& area, LayerMask layers);

 private:
  friend class Body;
  friend class Collider;
  friend class HingeJoint;

  void Add(Body& body);
  void Remove(Body& body);
  void Add(HingeJoint& joint);
  void Remove(HingeJoint& joint);
  // Notes that a live collider is new, or has changed in some way.
  void Review(Collider& collider);
  void Remove(Collider& collider);
  bool AreTouching(const Collider& a, const Collider& b) const;

  void UpdateIndex();
  void Step();
  void FindTriggerContacts();

  std::unique_ptr<ColliderIndex> index_;
  std::unique_ptr<ContactReports> reports_;
  std::unique_ptr<Simulation> simulation_;
  std::vector<Ref<Collider>> awaitingIndex_;
  std::vector<Ref<Collider>> awaitingSimulation_;
};

}  // namespace engine
