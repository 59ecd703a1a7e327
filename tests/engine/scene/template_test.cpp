/*
 * Builds objects from JSON templates and checks how values reach component fields. Each described
 * type lists its fields by name, and registering Patrol lets a template ask for it by that name.
 * The tests then follow such values through a variant laid over a base, through a copy of a living
 * object, and through faulty templates that must fail with a message and leave no object.
 */
#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The values are neither consecutive nor all positive, so a name cannot be matched by its place in
// the list.
NAMED_ENUM(Mood, Calm = -1, Cross, Wild = 7);

struct Stop {
  static void Describe(Fields<Stop>& fields) {
    fields.Add("at", &Stop::at).Add("wait", &Stop::wait);
  }
  // Written in JSON as the path of a child, such as "post", and turned into a reference to that
  // child.
  Ref<Object> at;
  float wait = 1;
};

struct Creature : Component {
  static void Describe(Fields<Creature>& fields) { fields.Add("mood", &Creature::mood); }
  Mood mood = Mood::Calm;
};

struct Patrol : Creature {
  static void Describe(Fields<Patrol>& fields) {
    // Without Inherit, "mood" would not be a field of Patrol and kGuard could not set it.
    fields.Inherit<Creature>().Add("stops", &Patrol::stops).Add("speed", &Patrol::speed);
  }
  // Keeps the count seen at this moment, which proves that fields are filled before OnCreate runs.
  void OnCreate() override { stopsAtCreation = stops.size(); }
  std::vector<Stop> stops;
  float speed = 0;
  std::size_t stopsAtCreation = 0;
};
REGISTER_COMPONENT(Patrol);

constexpr const char* kGuard = R"({
  "components": {"Patrol": {"mood": "Wild", "speed": 2, "stops": [{"at": "post", "wait": 3}]}},
  "children": {"post": {"position": [1, 0]}, "hat": {}}
})";

TEST(Templates, AVariantChangesOnlyWhatItNames) {
  TestEngine engine;
  Singleton<Resources>().Provide<ObjectTemplate>(
      "Guard", std::make_shared<ObjectTemplate>("Guard", Value::Parse(kGuard)));
  // Objects merge key by key: "post" gains an angle and keeps its position, while null removes
  // "hat", leaving one child.
  const Object& variant = TestEngine::Make(R"({
    "base": "Guard",
    "components": {"Patrol": {"speed": 5}},
    "children": {"post": {"angle": 90}, "hat": null}
  })");
  const auto& patrol = variant.Require<Patrol>();
  EXPECT_EQ(patrol.speed, 5);
  EXPECT_EQ(patrol.mood, Mood::Wild);
  EXPECT_EQ(patrol.stopsAtCreation, 1);
  EXPECT_EQ(patrol.stops[0].at->LocalPosition(), (Vec2{1, 0}));
  EXPECT_EQ(variant.ChildCount(), 1);
}

TEST(Templates, ACopyHasThePresentValuesAndPointsIntoItself) {
  TestEngine engine;
  const Object& original = TestEngine::Make(kGuard);
  ASSERT_TRUE(SetField(original.Require<Patrol>(), "mood", "Cross"));
  const Object& copy = Instantiate(original);
  EXPECT_EQ(copy.Require<Patrol>().mood, Mood::Cross);
  // The reference must lead to the copy's own "post", not to the one in the original.
  EXPECT_EQ(copy.Require<Patrol>().stops[0].at, copy.FindChild("post"));
}

TEST(Templates, FaultsNameTheirLineAndLeaveNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"components\": {\"Ghost\": {}}}", "template:2: unknown component \"Ghost\""},
      {"{\"components\": {\"Patrol\": {\n\n\"sped\": 1\n}}}", "template:3: Patrol has no field"},
      {R"({"components": {"Patrol": {"mood": "Sad"}}})", "not one of Calm, Cross, Wild"},
      {R"({"components": {"Patrol": {"stops": [{"at": "x"}]}}})", "no object at \"x\""},
      {R"({"base": "Nowhere"})", "no ObjectTemplate at \"Nowhere\""},
      {R"({"layer": "Attic"})", "no layer"},
      {"{\n\"position\": [1,\n}", "template:3: syntax error"},
  };
  TestEngine engine;
  // The number in a message is the line of the fault in the JSON: "sped" comes after two line
  // breaks, hence template:3.
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { TestEngine::Make(json); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
  EXPECT_FALSE(Object::Find("object(Clone)"));
}

}  // namespace
}  // namespace engine
