/*
 * Runs small scenes in a test engine and checks when hooks, routines and delayed calls come, what
 * a destroyed object leaves behind, how a load swaps scenes and how fixed steps fall on frames. A
 * component called Witness passes its callbacks through one function that writes to a list owned
 * by the test, and the test compares that list with the expected order. Time moves only when a
 * test runs the engine, so what is set up between two runs takes effect in the later one. Refs are
 * used to ask whether an object still lives.
 */
#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Writes down its hooks, and runs `action` inside the one named `actIn`.
struct Witness : Component {
  explicit Witness(Calls& log, std::string hook = "", Delegate<Witness&> act = {})
      : calls(log), actIn(std::move(hook)), action(std::move(act)) {}

  void Saw(const std::string& hook) {
    // The action runs before the name is written, so hooks it sets off are listed ahead of this
    // one, and an action that throws leaves no entry. The next line still reads a member, so the
    // component's memory has to last until the callback returns, even after DestroyNow.
    if (hook == actIn) action(*this);
    calls.push_back(hook);
  }
  Routine Waiting() {
    co_await NextFrame{};
    Saw("routine");
    co_await EndOfFrame{};
    Saw("end");
  }
  void OnCreate() override {
    StartRoutine(Waiting());
    // A delay of zero does not mean at once: "call" is expected after the frame hook and the
    // routine of the next frame.
    CallAfter(0, {this, [this] { Saw("call"); }});
    Saw("create");
  }
  void OnEnable() override { Saw("enable"); }
  void OnFirstFrame() override { Saw("first"); }
  void OnStep() override { Saw("step"); }
  void OnFrame() override { Saw("frame"); }
  void OnDisable() override { Saw("disable"); }
  void OnDestroy() override { Saw("destroy"); }

  // Held by reference, so the list must outlive the component. The tests declare it before the
  // engine, which is therefore torn down first.
  Calls& calls;
  std::string actIn;
  Delegate<Witness&> action;
};

TEST(LifeCycle, HooksRunInTheOrderOfAFrame) {
  Calls calls;
  TestEngine engine;
  const Ref<Object> object = Object::Create("a");
  object->Add<Witness>(calls);
  engine.RunFrames(1);
  object->Destroy();
  // Destroy only marks the object. It still gets the step and frame hooks of the next frame, and
  // then "disable" and "destroy" end the log.
  EXPECT_TRUE(object);
  engine.RunFrames(2);
  EXPECT_FALSE(object);
  EXPECT_THAT(calls, ElementsAre("create", "enable", "first", "frame", "routine", "call", "end",
                                 "step", "frame", "disable", "destroy"));
}

// Crosses ten callbacks with four ways of destroying, which makes 40 runs, each with its own
// engine and log.
TEST(LifeCycle, DestroyingInsideAnyOwnCallbackIsSafe) {
  const Delegate<Witness&> ways[] = {
      [](Witness& w) { w.GetObject().Destroy(); },
      [](Witness& w) { w.GetObject().DestroyNow(); },
      [](Witness& w) { w.RemoveNow(); },
      [](Witness& w) {
        if (Object* parent = w.GetObject().Parent()) parent->DestroyNow();
      },
  };
  for (const char* hook : {"create", "enable", "first", "step", "frame", "routine", "call", "end",
                           "disable", "destroy"}) {
    for (const auto& way : ways) {
      Calls calls;
      TestEngine engine;
      const Ref<Object> child = Object::Create("child", &Object::Create("parent"));
      const Ref<Witness> witness = child->Add<Witness>(calls, hook, way);
      engine.RunFrames(3);
      // RemoveNow takes the component but leaves the object, and the "disable" and "destroy" cases
      // need something to set them off, so the child may still be here.
      if (child) child->Destroy();
      engine.RunFrames(2);
      EXPECT_FALSE(witness) << hook;
      // Exactly one: destroying again from within "destroy" must not repeat the hook, and an early
      // end must not skip it.
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "destroy"), 1) << hook;
    }
  }
}

TEST(LifeCycle, AFailingHookIsLoggedByNameAndTheFrameGoesOn) {
  Calls calls;
  TestEngine engine;
  Object::Create("a").Add<Witness>(calls, "frame", [](Witness& w) { w.GetObject().Child("hat"); });
  Object::Create("b").Add<Witness>(calls);
  engine.RunFrames(1);
  EXPECT_THAT(engine.TakeExceptions(), ElementsAre(testing::HasSubstr("\"hat\" below \"a\"")));
  // The throw in "a" comes before its entry is written, so this "frame" can only be from "b",
  // which shows that the frame went on.
  EXPECT_THAT(calls, testing::Contains("frame"));
}

TEST(LifeCycle, ADelegateDoesNothingOnceItsOwnerIsFreed) {
  Calls calls;
  TestEngine engine;
  Witness& witness = Object::Create("a").Add<Witness>(calls);
  const Delegate<const std::string&> method{&witness, &Witness::Saw};
  EXPECT_EQ(method, (Delegate<const std::string&>{&witness, &Witness::Saw}));
  witness.GetObject().Destroy();
  engine.RunFrames(1);
  // Drops what creation and destruction logged, so that an entry found below could only come from
  // the late call.
  calls.clear();
  method("late");
  EXPECT_TRUE(calls.empty());
}

struct Walker : Component {
  Routine Leg(float seconds) {
    co_await Seconds{seconds};
    // The third leg throws. Walk is awaiting it, so the failure passes up and ends the endless
    // loop there, with legs left at 3.
    if (++legs == 3) throw std::runtime_error("tired");
  }
  Routine Walk() {
    co_await Until{[this] { return go; }};
    for (;;) co_await Leg(0.1f);
  }
  bool go = false;
  int legs = 0;
};

TEST(Routines, NestWaitAndEndWithTheirFailure) {
  TestEngine engine;
  Walker& walker = Object::Create("a").Add<Walker>();
  const RoutineHandle walk = walker.StartRoutine(walker.Walk());
  engine.Run(1);
  walker.go = true;
  // Long enough for two legs of 0.1 seconds, which end at about 0.1 and 0.2, but not for the
  // third.
  engine.Run(0.22f);
  EXPECT_EQ(walker.legs, 2);
  engine.Run(1);
  EXPECT_FALSE(walk.Running());
  EXPECT_THAT(engine.TakeExceptions(), ElementsAre("tired"));
}

TEST(Routines, EndForGoodWhenTheObjectIsDeactivated) {
  TestEngine engine;
  Walker& walker = Object::Create("a").Add<Walker>();
  walker.StartRoutine(walker.Leg(0.1f));
  walker.GetObject().SetActive(false);
  walker.GetObject().SetActive(true);
  // Ten times the length of the leg, so a routine that had merely been paused would have counted
  // by now.
  engine.Run(1);
  EXPECT_EQ(walker.legs, 0);
}

TEST(Scenes, AHeldLoadReplacesAllButKeptObjectsOnceAllowed) {
  TestEngine engine;
  // Provided under "Scenes/Next" but loaded as "Next": the load adds the folder itself.
  Singleton<Resources>().Provide<ObjectTemplate>(
      "Scenes/Next",
      std::make_shared<ObjectTemplate>("Next", Value::Parse(R"({"children": {"new": {}}})")));
  const Ref<Object> old = Object::Create("old");
  const Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossScenes();

  const auto load = Singleton<Scene>().LoadAsync("Next");
  // Holds the load at kReady. The old scene stays whole until this is set to true and another
  // frame has run.
  load->allowActivation = false;
  engine.Run(1);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  engine.RunFrames(1);
  EXPECT_TRUE(load->isDone && kept && !old && Object::Find("new"));
  EXPECT_LT(Time().SinceSceneLoad(), 0.03f);
}

TEST(Frames, ALongStallCountsAsAThirdOfASecond) {
  TestEngine engine;
  engine->RunFrame(5);
  // There are 50 steps in a second, so a third of one holds 16.7, of which 16 are whole.
  EXPECT_EQ(Time().step, 16);
}

// Whatever ran before, the steps after a fresh start fall on the same frames and the game's stream
// gives the same numbers.
TEST(Frames, AFreshStartForgetsTheStepsAndDrawsThatCameBefore) {
  std::vector<std::pair<std::vector<float>, std::uint64_t>> runs;
  // At 45 frames a second each frame brings 50/45, or 1.11, steps, so these counts leave different
  // remainders for the fresh start to clear.
  for (const int framesBefore : {0, 1, 2, 7}) {
    TestEngine engine;
    engine.frameSeconds = 1.0f / 45;
    engine.RunFrames(framesBefore);
    for (int draw = 0; draw < framesBefore; ++draw) GameRandom().Bits();
    engine->StartAfresh(3);
    std::vector<float> fractions;
    // Nine frames hold ten steps, a full round of the pattern of fractions.
    for (int frame = 0; frame < 9; ++frame) {
      engine.RunFrames(1);
      fractions.push_back(Time().stepFraction);
    }
    runs.emplace_back(fractions, GameRandom().Bits());
  }
  for (const auto& run : runs) EXPECT_EQ(run, runs.front());
  TestEngine other;
  other->StartAfresh(4);
  EXPECT_NE(GameRandom().Bits(), runs.front().second) << "another salt, the same stream";
}

struct Glider : Component {
  void OnStep() override { GetObject().Move({0.1f, 0}); }
};

TEST(Placement, WhatMovesInStepsIsDrawnEvenlyAtAnyFrameRate) {
  TestEngine engine;
  engine.frameSeconds = 1.0f / 45;
  Object& carrier = Object::Create("carrier");
  carrier.Add<Glider>();
  // The rider has no Glider, so the even motion must reach it through its parent.
  const Object& rider = Object::Create("rider", &carrier);
  engine.RunFrames(3);
  for (int frame = 0; frame < 45; ++frame) {
    const float before = rider.DrawnWorld().origin.x;
    engine.RunFrames(1);
    // A frame holds one step or two, so the bare position would jump by 0.1 or 0.2. The drawn one
    // must advance by 0.111 each time.
    EXPECT_NEAR(rider.DrawnWorld().origin.x - before, 5.0f / 45, 1e-3f);
  }
}

TEST(Placement, ANewParentKeepsTheWorldPlacementEvenWhenMirrored) {
  TestEngine engine;
  Object& parent = TestEngine::Make(R"({"position": [3, 1], "angle": 30, "scale": [-2, 2]})");
  Object& child = TestEngine::Make(R"({"position": [1, 2], "angle": 10})");
  // A point off the origin also shows errors in angle and scale, which the position alone would
  // hide.
  const Vec2 corner = child.World().Point({1, 1});
  child.SetParent(&parent);
  EXPECT_LT(Distance(child.World().Point({1, 1}), corner), 1e-4f);
  EXPECT_NEAR(child.Angle(), 10, 1e-3f);
}

}  // namespace
}  // namespace engine
