/*
 * Reads the state of the scene's objects in three forms: a list of what moves, one number for the
 * whole scene, and exact lines of text to compare. Each function walks all the scene's objects
 * afresh. Only MovingObjects remembers anything between calls, in the PlacesSeen singleton, so its
 * result depends on when it was last called; the other two depend on the scene alone.
 */
#include "tools/playtest/level_objects.h"

#include <fmt/format.h>

#include <bit>
#include <string_view>
#include <unordered_map>

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

using namespace engine;

// Where each object was at the last call.
struct PlacesSeen {
  // Entries are not removed here, so the place of an object that has left the scene stays under
  // its id.
  std::unordered_map<std::int64_t, Vec2> byId;
};

// FNV-1a, 64 bits.
class Digest {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) {
      // The cast keeps bytes above 127 from being sign-extended, and the unsigned product wraps
      // round. Each step builds on the last, so the order of the objects counts as well as their
      // contents.
      value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
  }
  void Add(float number) {
    // The bits are hashed, not the number, so 0.0 and -0.0 give different digests although they
    // compare equal.
    const auto bits = std::bit_cast<std::uint32_t>(number);
    Add(std::string_view(reinterpret_cast<const char*>(&bits), sizeof bits));
  }
  void Add(Vec2 vector) {
    Add(vector.x);
    Add(vector.y);
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

engine::Value MovingObjects() {
  auto& seenAt = Singleton<PlacesSeen>().byId;
  engine::Value list = engine::Value::List();
  for (Object* object : Singleton<Scene>().AllObjects()) {
    if (!object->ActiveInScene()) continue;
    const Ref<Body> body = object->Get<Body>();
    const Vec2 position = object->Position();
    // An object seen for the first time has no earlier place and does not count as moved. Without
    // a body, one first seen at x = 3 is left out, listed at the next call if it is then at 4, and
    // left out again if it stays there.
    const auto [seen, first] = seenAt.try_emplace(object->Id(), position);
    const bool moved = !first && seen->second != position;
    // Stored before the test below, so that objects left out of the list are also compared with
    // their latest place next time.
    seen->second = position;
    if (!body && !moved) continue;
    const Vec2 velocity = body ? body->velocity : Vec2{};
    list.Append(engine::Value::Table({{"name", object->name},
                                      {"x", position.x},
                                      {"y", position.y},
                                      {"vx", velocity.x},
                                      {"vy", velocity.y}}));
  }
  return list;
}

std::uint64_t SceneDigest() {
  Digest digest;
  for (Object* object : Singleton<Scene>().AllObjects()) {
    digest.Add(object->name);
    digest.Add(object->LocalPosition());
    digest.Add(object->LocalAngle());
    digest.Add(object->LocalScale());
    digest.Add(object->Active() ? std::string_view("1") : std::string_view("0"));
    if (const Ref<Body> body = object->Get<Body>()) {
      digest.Add(body->velocity);
      digest.Add(body->angularVelocity);
    }
  }
  return digest.Value();
}

std::vector<std::string> PlayClockObjects() {
  std::vector<std::string> lines;
  for (Object* object : Singleton<Scene>().AllObjects()) {
    if (!object->OnPlayClock()) continue;
    std::string path = object->name;
    for (const Object* above = object->Parent(); above; above = above->Parent()) {
      path = above->name + "/" + path;
    }
    const Ref<Body> body = object->Get<Body>();
    const Vec2 at = object->LocalPosition();
    const Vec2 scale = object->LocalScale();
    const Vec2 velocity = body ? body->velocity : Vec2{};
    // Hexadecimal floats lose no digits, so two lines are equal only if the numbers are. An object
    // without a body shows zero velocities.
    lines.push_back(fmt::format("{} {} {:a},{:a} {:a} {:a},{:a} {:a},{:a} {:a}", path,
                                object->Active() ? "on" : "off", at.x, at.y, object->LocalAngle(),
                                scale.x, scale.y, velocity.x, velocity.y,
                                body ? body->angularVelocity : 0.0f));
  }
  return lines;
}

}  // namespace playtest
