/*
 * Plays the animations of the rig "test/figure" and judges them by the sprites the skeleton draws,
 * not by its bones. The Rig tests need no object: they parse rigs that extend the same figure and
 * look at the merged nodes and animations, or at the error. A change to the figure's data
 * therefore reaches both groups.
 */
#include "engine/animation/skeleton.h"

#include <gmock/gmock.h>

#include "tests/support/sprite_recorder.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SkeletonTest : public testing::Test {
 protected:
  // Relies on the drawing order: the hand is drawn last and the body first.
  DrawnSprite Hand() const { return SpritesDrawnBy(skeleton).back(); }
  float BodyY() const { return SpritesDrawnBy(skeleton).front().position.y; }

  TestEngine engine;
  Object& figure = TestEngine::Make(R"({"components": {"Skeleton": {"rig": "test/figure"}}})");
  Skeleton& skeleton = figure.Require<Skeleton>();
};

TEST_F(SkeletonTest, CarriesPartsOnBonesAndHoldsOrLoops) {
  EXPECT_LT(Distance(Hand().position, {1.5f, 1}), 1e-4f);
  figure.SetLocalScale({-1, 1});
  skeleton.Play("raise", false);
  engine.Run(1.2f);
  // Without the mirroring the hand would be at (0.5, 2). The animation does not loop, so its end
  // pose must still hold at 1.2 seconds.
  EXPECT_LT(Distance(Hand().position, {-0.5f, 2}), 1e-4f);
  EXPECT_EQ(Hand().name, "star");

  skeleton.Play("quick", true, false);
  engine.Run(0.6f);
  EXPECT_EQ(Hand().name, "dot");
  // The hand sits one unit from the arm's pivot at height 1, so 18 degrees lift it by about 0.309.
  EXPECT_NEAR(Hand().position.y, 1 + std::sin(18 * kDegToRad), 1e-3f);
}

TEST_F(SkeletonTest, BlendsOutOfThePoseItHadEvenInMidBlend) {
  figure.Add<Hosted>();
  engine.RunFrames(1);
  skeleton.Play("tall", true);
  engine.Run(0.1f);
  EXPECT_NEAR(BodyY(), 1.5f, 1e-3f);
  skeleton.Play("stand", true);
  // 1.25 is midway between 1 and the 1.5 drawn when "stand" began, so the blend starts from the
  // pose on show.
  engine.Run(0.1f);
  EXPECT_NEAR(BodyY(), 1.25f, 1e-3f);
  // The last argument turns blending off, so the new height shows before any time has run.
  skeleton.Play("high", true, false);
  EXPECT_NEAR(BodyY(), 2, 1e-3f);
}

TEST_F(SkeletonTest, KeepsTimeAtItsScaleAndOnlyWhileActive) {
  engine.Run(0.2f);
  skeleton.SetTimeScale(2);
  engine.Run(0.2f);
  figure.SetActive(false);
  engine.Run(1);
  figure.SetActive(true);
  EXPECT_FALSE(skeleton.Play("dance", true));
  // 0.2 seconds at normal speed and 0.2 at double speed make 0.6. The inactive second adds
  // nothing, and the refused "dance" does not restart the clock.
  EXPECT_NEAR(skeleton.Elapsed(), 0.6f, 1e-3f);
}

TEST(Rig, ExtendsAnother) {
  const TestEngine engine;
  const Rig rig(Value::Parse(R"({"extends": "test/figure",
    "parts": [{"name": "hand", "sprite": "heart"}, {"name": "leaf", "bone": "arm", "before": "hand"}],
    "animations": {"high": {"length": 3}}})"));
  std::string sprites;
  // Cuts off the leading "effects/particles", 17 characters, and passes over nodes that carry no
  // sprite.
  for (const Rig::Node& node : rig.nodes)
    sprites += node.sprite ? node.sprite->name.substr(17) : "";
  EXPECT_EQ(sprites, "/puff/leaf/heart");
  // Only "high" is overridden, yet "tall" gets its length too, so an animation made from another
  // must be resolved after the override.
  EXPECT_EQ(rig.Find("tall")->animation.timeline.length, 3);
  EXPECT_EQ(rig.Find("tall")->animation.tracks.size(), 1);
}

TEST(Rig, IsRefusedWithFileLineAndReason) {
  const TestEngine engine;
  for (const auto& [member, reason] : std::vector<std::pair<std::string, std::string>>{
           {R"("parts": [{"name": "body", "sprite": "hat"}])", "unknown sprite"},
           {R"("bones": {"leg": {"parent": "hip"}})", "unknown bone"},
           {R"("animations": {"a": {"leg.x": 1}})", "unknown bone"},
           {R"("animations": {"a": {"arm.alpha": 1}})", "unknown part"},
           {R"("animations": {"a": {"arm.spin": 1}})", "unknown channel"},
           {R"("animations": {"a": {"arm.x": [1, 0, 0.5, 0]}})", "the time 0.5 is out of order"},
           {R"("animations": {"a": {"arm.x": [0, 0, "Linear", 1]}})", "expected pairs"},
           {R"("animations": {"a": "b"})", "unknown animation"},
           {R"("animations": {"a": "a"})", "an animation cannot be made from itself"},
       }) {
    const Value source =
        Value::Parse("{\"extends\": \"test/figure\",\n" + member + "}", "bad.json");
    EXPECT_THAT([&] { Rig{source}; },
                ThrowsMessage<ContentError>(HasSubstr("bad.json:2: " + reason)));
  }
}

}  // namespace
}  // namespace engine
