/*
 * Builds particle systems from fragments of JSON, lets an engine run for a set time and then
 * counts live particles, reads the sprites drawn or looks whether the object still exists. The
 * engine has to be made before the system, and outlives it in each test.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/scene/object_template.h"
#include "tests/support/sprite_recorder.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The fields are spliced in after a comma, so they must be at least one JSON member with no comma
// at the end.
ParticleSystem& MakeSystem(const std::string& fields, Object* parent = nullptr) {
  const std::string text =
      R"({"components": {"ParticleSystem": {"sprites": ["effects/particles/dot"], )" + fields +
      "}}}";
  return TestEngine::Make(text, parent).Require<ParticleSystem>();
}

TEST(ParticleSystem, EmitsWhatItsSettingsSayAtAnyFrameRate) {
  for (const float frameRate : {25.0f, 50.0f}) {
    // In two seconds a loop of 0.7 starts at 0, 0.7 and 1.4, which makes 3 * 4 = 12 particles. A
    // rate of 10.5 for one second gives 10, since only whole particles count.
    for (const auto& [fields, aliveAfterTwoSeconds] : std::vector<std::pair<std::string, int>>{
             {R"("burst": 4, "lifetime": 9)", 4},
             {R"("burst": 4, "lifetime": 9, "delay": 2.5)", 0},
             {R"("burst": 4, "lifetime": 9, "autoPlay": false)", 0},
             {R"("burst": 4, "lifetime": 1)", 0},
             {R"("burst": 4, "lifetime": 9, "loop": true, "duration": 0.7)", 12},
             {R"("rate": 10.5, "lifetime": 9, "duration": 1)", 10},
             {R"("rate": 1.1, "lifetime": 9, "loop": true)", 2},
             {R"("rate": 1.1, "lifetime": 30, "loop": true, "emits": false)", 0},
         }) {
      TestEngine engine;
      engine.frameSeconds = 1 / frameRate;
      const ParticleSystem& system = MakeSystem(fields);
      engine.Run(2);
      EXPECT_EQ(std::ssize(system.Particles()), aliveAfterTwoSeconds) << fields;
    }
  }
}

TEST(ParticleSystem, ParticlesFollowTheirObjectUnlessInWorldSpace) {
  // After one second speed 1 has carried the particle 1 along x and gravity 2 has dropped it by 2
  // / 2 = 1; the scale of 2 doubles both, giving (2, -2). The move of 5 adds to x only when the
  // particle follows its object. Half of its lifetime is over, so alpha is 0.5.
  for (const auto& [worldSpace, x] : {std::pair{"false", 7.0f}, {"true", 2.0f}}) {
    TestEngine engine;
    const ParticleSystem& system = MakeSystem(
        R"("burst": 1, "lifetime": 2, "direction": 0, "speed": 1, "gravity": 2,
           "alphaOverLife": [1, 0], "worldSpace": )" +
        std::string(worldSpace));
    system.GetObject().SetLocalScale({2, 2});
    engine.RunFrames(1);
    system.GetObject().Move({5, 0});
    engine.Run(1);
    const DrawnSprite drawn = SpritesDrawnBy(system).at(0);
    EXPECT_LT(Distance(drawn.position, {x, -2}), 1e-3f);
    EXPECT_NEAR(drawn.tint.a, 0.5f, 1e-3f);
    EXPECT_TRUE(system.WorldBounds().Contains(drawn.position));
  }
}

// The parent's own particle is long dead by the stop, but the looping child keeps the object
// alive. The child's last particles then go between 0.9 and 1.1 seconds later, and the object with
// them.
TEST(ParticleSystem, StopReachesChildrenAndTheObjectGoesWithTheLastParticle) {
  TestEngine engine;
  ParticleSystem& parent = MakeSystem(R"("burst": 1, "lifetime": 0.1, "destroyWhenDone": true)");
  const Ref<Object> effect = parent.GetObject();
  MakeSystem(R"("rate": 50, "loop": true)", effect.Get());
  engine.Run(2);
  parent.Stop();
  engine.Run(0.9f);
  EXPECT_TRUE(effect);
  engine.Run(0.2f);
  EXPECT_FALSE(effect);
}

TEST(ParticleSystem, WeatherFillsAnyViewAtOnceAndLeavesTheGamesRandomStream) {
  TestEngine engine;
  // A copy of the generator as it stands before the snow exists. Both must give the same next bits
  // at the end, which fails if the snow has drawn from the game's own.
  Random untouched = GameRandom();
  const auto& snow =
      Instantiate(*RequireAsset<ObjectTemplate>("Weather/Snow")).Require<ParticleSystem>();
  engine.RunFrames(1);
  const Rect farAway = Rect::Around({150, 12}, {12.8f, 7.2f});
  int inView = 0;
  for (const auto& flake : SpritesDrawnBy(snow, farAway))
    inView += farAway.Contains(flake.position);
  EXPECT_GT(inView, 30);
  EXPECT_TRUE(snow.WorldBounds().Overlaps(farAway));
  EXPECT_EQ(GameRandom().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace engine
