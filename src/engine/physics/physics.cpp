#include "engine/physics/physics.h"

#include "engine/physics/box2d/collider_index.h"
#include "engine/physics/box2d/simulation.h"
#include "engine/physics/contact_reports.h"

namespace engine {
namespace {

// Solid colliders rest a hair apart, and a trigger laid exactly over a surface should still be
// felt.
constexpr float kTriggerMargin = 0.01f;

}  // namespace

Physics::Physics()
    : index_(std::make_unique<ColliderIndex>()),
      reports_(std::make_unique<ContactReports>()),
      simulation_(std::make_unique<Simulation>(*this, *index_, *reports_)) {
  Engine::Current().Schedule(Phase::Simulation, {this, &Physics::Step});
  Engine::Current().Schedule(Phase::Contacts, {this, [this] { reports_->Deliver(); }});
}

Physics::~Physics() = default;

const std::vector<Collider*>& Physics::CollidersNear(const Rect& area, LayerMask layers) {
  UpdateIndex();
  return index_->Near(area, layers);
}

void Physics::Add(Body& body) { simulation_->Add(body); }

void Physics::Remove(Body& body) { simulation_->Remove(body); }

void Physics::Add(HingeJoint& joint) { simulation_->Add(joint); }

void Physics::Remove(HingeJoint& joint) { simulation_->Remove(joint); }

void Physics::Review(Collider& collider) {
  collider.awaitsIndex_ = true;
  awaitingIndex_.emplace_back(collider);
  if (!std::exchange(collider.awaitsSimulation_, true)) awaitingSimulation_.emplace_back(collider);
}

void Physics::Remove(Collider& collider) {
  index_->Remove(collider);
  simulation_->Remove(collider);
}

bool Physics::AreTouching(const Collider& a, const Collider& b) const {
  return a.IsOn() && b.IsOn() && reports_->AreTouching(a, b);
}

void Physics::UpdateIndex() {
  for (const Ref<Collider>& collider : awaitingIndex_) {
    if (!collider) continue;
    collider->awaitsIndex_ = false;
    collider->IsOn() ? index_->Place(*collider) : index_->Remove(*collider);
  }
  awaitingIndex_.clear();
}

void Physics::Step() {
  UpdateIndex();
  for (const Ref<Collider>& collider : awaitingSimulation_) {
    if (!collider) continue;
    collider->awaitsSimulation_ = false;
    const bool solid = collider->IsOn() && !collider->IsTrigger();
    solid ? simulation_->Place(*collider) : simulation_->Remove(*collider);
  }
  awaitingSimulation_.clear();

  simulation_->Step();
  UpdateIndex();
  FindTriggerContacts();
}

void Physics::FindTriggerContacts() {
  for (const auto& [id, collider] : index_->OnBodies()) {
    const Shape& shape = collider->WorldShape();
    const Rect reach = shape.Bounds().Grown(kTriggerMargin);
    // A solid collider can only meet triggers, which are few, so it looks among triggers alone.
    // Where it may meet more than one, it asks the tree of all colliders, whose order the overlaps
    // are then noted in: the notes are sorted by a rule under which some come out equal, and the
    // order such notes reach the game in follows the order they were noted in.
    const std::vector<Collider*>* near = nullptr;
    if (!collider->IsTrigger()) {
      near = &index_->TriggersNear(reach);
      if (near->empty()) continue;
    }
    if (!near || near->size() > 1) near = &index_->Near(reach, LayerMask::All());
    const Ref<Body> body = collider->GetBody();
    for (Collider* other : *near) {
      if (other == collider || !(collider->IsTrigger() || other->IsTrigger())) continue;
      // When both have a body the pair comes up twice.
      const Ref<Body> otherBody = other->GetBody();
      if (otherBody == body || (otherBody && other->Id() < id)) continue;
      if (Allows(*collider, *other) && shape.IsWithin(kTriggerMargin, other->WorldShape())) {
        reports_->NoteOverlap(*collider, *other);
      }
    }
  }
}

}  // namespace engine
