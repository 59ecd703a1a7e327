/*
 * Gives the physics tests a shared scene: a fixture that owns an engine and makes boxes, a floor
 * and a walker, a component that logs contact reports, and a matcher for points. Objects made by
 * the helpers live in the engine's scene, so tests hold references to them that end with the
 * object or a restart.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "tests/support/test_engine.h"

namespace engine {

// Writes down the reports that reach its object, as "enter floor" or "trigger exit coin".
class ContactLog : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    // Only an enter sets the normal, so it keeps its value through stays and exits. A collision
    // without contact points would throw here.
    normal = collision.contacts.at(0).normal;
    Note("enter", *collision.object);
  }
  void OnCollisionStay(const Collision& collision) override { Note("stay", *collision.object); }
  void OnCollisionExit(const Collision& collision) override { Note("exit", *collision.object); }
  void OnTriggerEnter(Collider& other) override { Note("trigger enter", other.GetObject()); }
  void OnTriggerStay(Collider& other) override { Note("trigger stay", other.GetObject()); }
  void OnTriggerExit(Collider& other) override { Note("trigger exit", other.GetObject()); }

  // Runs of one report count once.
  std::vector<std::string> lines;
  Vec2 normal;
  // Optional. Called for each report, including those that add no line.
  std::function<void(Object& other)> onReport;

 private:
  void Note(const std::string& what, Object& other) {
    const std::string line = what + " " + other.name;
    if (lines.empty() || lines.back() != line) lines.push_back(line);
    // Comes last because the callback may destroy this very component, after which no member may
    // be touched.
    if (onReport) onReport(other);
  }
};

class PhysicsScene : public testing::Test {
 protected:
  // The centre is a place in the world, even below a parent.
  static Object& Box(std::string name, Vec2 centre, Vec2 size = {1, 1}, Object* parent = nullptr) {
    Object& object = Object::Create(std::move(name), parent);
    object.SetPosition(centre);
    object.Add<BoxCollider>().SetSize(size);
    return object;
  }
  // Its top is at y 0.
  static Object& Floor() { return Box("floor", {0, -0.5f}, {40, 1}); }
  // A frictionless capsule with its origin at its feet.
  static Body& Walker(Vec2 feet, Object* parent = nullptr) {
    Object& object = TestEngine::Make(R"({"components": {
        "Body": {"continuous": true, "material": {"friction": 0}},
        "CapsuleCollider": {"size": [0.52, 1.16], "offset": [0, 0.58]}}})",
                                      parent);
    object.name = "walker";
    object.SetPosition(feet);
    return object.Require<Body>();
  }
  static Vec2 PlaceOf(const Body& body) { return body.GetObject().Position(); }

  TestEngine engine_;
};

// Measures the straight distance, so the tolerance is a radius around the wanted point and not a
// limit for each axis.
MATCHER_P2(IsNear, wanted, tolerance, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, wanted) <= tolerance;
}

}  // namespace engine
