/*
 * Plays particle effects inside widgets and on scene objects, and checks how long they last, when
 * their completion is called and when they are disposed of. The effects come from named templates,
 * and time passes only as the tests run the engine. One counter takes in all completions, so a
 * test can tell a finished effect from one that loops or was stopped. The durations are worked out
 * from small object trees given as text.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/stage.h"
#include "framework/particles/particle_system_tool.h"
#include "framework/particles/particle_tool.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

class ParticlesTest : public testing::Test {
 protected:
  static Ref<Object> Effect(const std::string& name) {
    return Instantiate(*RequireAsset<ObjectTemplate>(name));
  }

  TestEngine engine;
  Panel& root = Singleton<Stage>().Root();
  int completions = 0;
  Action count{&engine, [this] { ++completions; }};
};

TEST_F(ParticlesTest, AnEffectLastsAsLongAsItsLongestActiveEmittingSystem) {
  // Each child sits below a parent whose plain system gives 1 second, so 1 means that the child
  // did not count. Delay 0.5 plus the longest lifetime 2 gives 2.5. Without a rate, a duration of
  // 3 is ignored. A loop gives -1, unless its system does not emit or its object is inactive.
  for (const auto& [child, seconds] : std::vector<std::pair<std::string, float>>{
           {R"({})", 1},
           {R"({"components": {"ParticleSystem": {"delay": 0.5, "lifetime": [1, 2], "rate": 10}}})",
            2.5f},
           {R"({"components": {"ParticleSystem": {"duration": 3, "rate": 10}}})", 3},
           {R"({"components": {"ParticleSystem": {"duration": 3}}})", 1},
           {R"({"components": {"ParticleSystem": {"loop": true}}})", -1},
           {R"({"components": {"ParticleSystem": {"loop": true, "emits": false}}})", 1},
           {R"({"components": {"ParticleSystem": {"loop": true}}, "active": false})", 1},
       }) {
    const Object& effect = TestEngine::Make(
        R"({"components": {"ParticleSystem": {}}, "children": {"more": )" + child + "}}");
    EXPECT_EQ(ParticleSystemTool::GetParticleSystemTime(effect), seconds) << child;
  }
}

TEST_F(ParticlesTest, AWindowEffectDisposesItselfAndCompletesUnlessItLoops) {
  const Ref<Object> burst = Effect("Effect_guanqiakaiqi");
  const Ref<Object> rays = Effect("Effect_burstOutLight1");
  ParticleTool::PlayParticle(burst, root, {}, true, false, -1, count);
  // Index 0 puts the effect behind the root's other children, whereas the -1 above names no place.
  UIParticle& behind = ParticleTool::PlayParticle(rays, root, {}, true, true, 0, count);
  EXPECT_EQ(root.IndexOf(behind), 0);
  EXPECT_EQ(rays->LocalScale(), (Vec2{100, 100}));
  engine.Run(0.5f);
  EXPECT_TRUE(burst);
  engine.Run(5);
  EXPECT_FALSE(burst);
  // The single completion is the burst's; the looping rays go on without calling back.
  EXPECT_EQ(completions, 1);

  ParticleTool::StopParticle(behind);
  // The stopped effect is gone once a frame has run.
  engine.RunFrames(1);
  EXPECT_FALSE(rays);
}

TEST_F(ParticlesTest, ALevelEffectCompletesOnceALoopUntilItIsStopped) {
  Object& hero = Object::Create("hero");
  // Without an effect there is nothing to play, and the result is empty.
  EXPECT_FALSE(ParticleTool::PlayParticle(nullptr, hero, true, true));
  const auto dust = ParticleTool::PlayParticle(Effect("Effect_paobuyanwuSand"), hero, false, true);
  const auto& system = dust->GetObject().Require<ParticleSystem>();
  EXPECT_EQ(system.SortingLayer(), "BackEffect");

  dust->Play(3, count);
  // Stopping drops the completions still to come, so the 3 counted at the end are all from the
  // second Play.
  dust->Stop();
  engine.Run(2);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(completions, 0);

  dust->Play(3, count);
  engine.Run(5);
  EXPECT_FALSE(system.Particles().empty());
  EXPECT_EQ(completions, 3);
}

TEST_F(ParticlesTest, AFlightOfTwoPointsBowsAndEndsWithItsEffect) {
  const Ref<Object> effect = Effect("Effect_burstOutLight");
  ParticleTool::FlyParticle(effect, {{0, 400}, {400, 0}}, 1, nullptr, count, Ease::Linear, 10,
                            true);
  // The flight adds its widget as the root's last child.
  const Widget& flying = root.ChildAt(root.ChildCount() - 1);
  engine.Run(0.5f);
  // Halfway along the straight line would be (200, 200); the path bows, so the widget passes about
  // 30 nearer to the origin on both axes.
  EXPECT_LT(Distance(flying.Position(), {170, 170}), 1);
  // This brings the time to 1.1 seconds, just past the flight's 1 second.
  engine.Run(0.6f);
  EXPECT_FALSE(effect);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace quib
