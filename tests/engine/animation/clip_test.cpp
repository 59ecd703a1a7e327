/*
 * Plays clips on a small object tree and checks what they do to it. Make stores the parsed clips
 * in Resources under "t" and then builds the box from a template that refers to them by that name.
 * The driver component, ClipPlayer or Animator, runs as the engine steps, and the tests read the
 * result from the lid child or from the witness's story.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ClipWitness : public StateHook {
 public:
  // These names are what clips look up: the channel ":ClipWitness.level" and the events "Ring" and
  // "Vanish". A name not added here, such as "depth" or "Sing", makes the clip refused.
  static void Describe(Fields<ClipWitness>& fields) {
    fields.Add("level", &ClipWitness::level)
        .Method("Ring", &ClipWitness::Ring)
        .Method("Vanish", &ClipWitness::Vanish);
  }
  void Ring() { story += "ring "; }
  void Vanish() { GetObject().DestroyNow(); }
  void OnStateEnter(Animator&) override { story += "enter "; }
  // Clearing the flag here stops the machine from going round: with "held" still set, idle would
  // lead straight back to launch.
  void OnStateExit(Animator& animator) override {
    story += "exit ";
    animator.SetFlag("held", false);
  }

  float level = 0;
  std::string story;
};
REGISTER_COMPONENT(ClipWitness);

class ClipTest : public testing::Test {
 protected:
  // Has a side effect besides the text it returns: the clips go into Resources under "t",
  // replacing what an earlier call in the test relied on. The lid's position, scale and sprite are
  // the rest values that clips start from and return to.
  static std::string Template(const std::string& driver, std::string_view clips) {
    Singleton<Resources>().Provide<Clips>("t", std::make_shared<Clips>(Value::Parse(clips)));
    return R"({"components": {"ClipWitness": {}, ")" + driver + R"(": {"clips": "t"}},
      "children": {"lid": {"position": [1, 1], "scale": 2,
        "components": {"SpriteRenderer": {"sprite": "effects/particles/dot"}}}}})";
  }
  template <class Driver>
  Driver& Make(std::string_view clips) {
    // The driver's type name becomes its key in the template, so one template serves both
    // ClipPlayer and Animator.
    box = TestEngine::Make(Template(std::string(TypeName<Driver>()), clips));
    return box->Require<Driver>();
  }
  Object& Lid() { return box->Child("lid"); }
  ClipWitness& Witness() { return box->Require<ClipWitness>(); }

  TestEngine engine;
  Ref<Object> box;
};

TEST_F(ClipTest, DrivesAChildAndTheNextClipPutsItBack) {
  auto& player = Make<ClipPlayer>(R"({"art": "effects/particles", "animations": {"shut": {},
    "open": {"lid.y": [0, 0, 1, 50], "lid.sx": 3, "lid.alpha": [0, 1, 1, 0], "lid.sprite": "star",
             "lid.active": [0, true, 1, false], ":ClipWitness.level": [0, 0, 1, 8]}}})");
  const auto& picture = Lid().Require<SpriteRenderer>();
  player.Play("open");
  engine.Run(0.5f);
  // Halfway the y track is at 25, which moves the lid 0.25 up from its rest at 1. Scale multiplies
  // in the same way: 3 times the lid's own 2 is 6, while the untouched axis stays 2.
  EXPECT_NEAR(Lid().LocalPosition().y, 1.25f, 1e-3f);
  EXPECT_EQ(Lid().LocalScale(), (Vec2{6, 2}));
  EXPECT_NEAR(picture.color.a, 0.5f, 1e-3f);
  EXPECT_EQ(picture.sprite->name, "effects/particles/star");
  EXPECT_NEAR(Witness().level, 4, 1e-3f);
  engine.Run(0.5f);
  EXPECT_FALSE(Lid().Active());
  EXPECT_FALSE(player.IsPlaying());

  // "shut" has no tracks, so it is the change of clip that restores the lid. No frame runs before
  // the checks, so Play itself must do it.
  player.Play("shut");
  EXPECT_TRUE(Lid().Active());
  EXPECT_EQ(Lid().LocalPosition(), (Vec2{1, 1}));
  EXPECT_EQ(Lid().LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(picture.color.a, 1);
  EXPECT_EQ(picture.sprite->name, "effects/particles/dot");
}

TEST_F(ClipTest, AClipBuiltAtRunTimeLetsTheGameMoveItsObject) {
  auto& player = Make<ClipPlayer>(R"({"animations": {"idle": {}}})");
  Animation slide{.name = "slide", .timeline = {.length = 1, .wrap = WrapMode::PingPong}};
  slide.tracks.push_back({.channel = Channel::x, .keys = Track<float>().Add(0, 0).Add(1, 2)});
  player.AddClip(std::move(slide));
  player.Play("slide");
  engine.Run(1);
  // The track is at 2 now and back at 0 a second later, so only this move should remain. A player
  // that wrote absolute positions would lose it.
  box->Move({10, 5});
  engine.Run(1);
  EXPECT_LT(Distance(box->Position(), {10, 5}), 1e-4f);
}

TEST_F(ClipTest, AnEventMayDestroyThePlayer) {
  Make<ClipPlayer>(
      R"({"animations": {"a": {"events": [0.1, "Ring", 0.2, "Vanish", 0.2, "Ring"]}}})")
      .Play("a");
  engine.Run(0.1f);
  EXPECT_EQ(Witness().story, "ring ");
  // This one long run reaches both events at 0.2. Vanish destroys the box, and the player with it,
  // while another event is still due at the same time.
  engine.Run(1);
  EXPECT_FALSE(box);
}

// A transition without "from" applies in whatever state the machine is. None leads to "show",
// which is reached by a trigger of that name.
constexpr std::string_view kMachine = R"({
  "animations": {"idle": {"length": 1, "wrap": "Loop"}, "launch": {"events": [0.2, "Ring"]},
                 "hot": {}, "show": {}},
  "states": {"launch": {"next": "idle", "hooks": ["ClipWitness"]}},
  "transitions": [{"from": "idle", "to": "launch", "flag": "held"},
                  {"to": "hot", "number": "heat", "above": 5},
                  {"from": "show", "to": "idle", "trigger": "back"}]})";

TEST_F(ClipTest, AFlagLeadsThroughAStateWhoseHookClearsIt) {
  auto& animator = Make<Animator>(kMachine);
  animator.SetFlag("held", true);
  engine.Run(1);
  EXPECT_EQ(Witness().story, "enter ring exit ");
  EXPECT_EQ(animator.State(), "idle");
}

TEST_F(ClipTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  auto& animator = Make<Animator>(kMachine);
  const auto after = [&](std::string_view trigger, int frames) {
    animator.SetTrigger(trigger);
    engine.RunFrames(frames);
    return animator.State();
  };
  // No transition out of idle uses "back", so the trigger stays pending. It takes the machine from
  // show to idle two calls later, and the last call stays in show because it has been used up.
  EXPECT_EQ(after("back", 3), "idle");
  EXPECT_EQ(after("show", 1), "show");
  EXPECT_EQ(after("unknown", 1), "idle");
  EXPECT_EQ(after("show", 3), "show");

  animator.SetNumber("heat", 6);
  engine.RunFrames(1);
  EXPECT_EQ(animator.State(), "hot");
  // The heat of 6 would lead back to hot within a frame if it outlived the switch-off, so ending
  // in idle shows that the numbers are reset along with the state.
  box->SetActive(false);
  box->SetActive(true);
  engine.RunFrames(2);
  EXPECT_EQ(animator.State(), "idle");
}

TEST_F(ClipTest, ClipsThatDoNotFitTheirObjectAreRefused) {
  for (const auto& [clip, reason] : std::vector<std::pair<std::string, std::string>>{
           {R"({"door.x": 1})", "no child \"door\""},
           {R"({".alpha": 1})", "no renderer"},
           {R"({"lid:ClipWitness.level": 1})", "no ClipWitness"},
           {R"({":ClipWitness.depth": 1})", "no field \"depth\""},
           {R"({"events": [0, "Sing"]})", "the method \"Sing\""},
       }) {
    // Template provides "t" anew for each case, so the check sees this case's clip. No object is
    // made: the misfit must be found from the template alone.
    const auto check = [&] {
      const std::string text = Template("Animator", R"({"animations": {"a": )" + clip + "}}");
      CheckTemplate(ObjectTemplate("box", Value::Parse(text)));
    };
    EXPECT_THAT(check, ThrowsMessage<ContentError>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace engine
