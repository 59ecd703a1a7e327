/*
 * Shows and hides effects on one actor through its controller, picked by type and sometimes by
 * child name, and counts completions. An effect may complete at once, after its time or not at
 * all, so the checks are placed just before and after the moments that matter. The shell test
 * builds its own child and reads the trail from its material.
 */
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/behaviours/rotate_controller.h"
#include "level/effects/effect_controllor.h"
#include "level/effects/effect_snail_shell.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

class EffectTest : public testing::Test {
 protected:
  TestEngine engine;
  // The star starts hidden, the flash hides itself after 0.3 s, and the badge has a scale of its
  // own, so an effect that ends at scale 1 would be noticed.
  Object& actor = TestEngine::Make(R"({
    "components": {"EffectControllor": {}, "AnimControllor": {}, "EffectAnim": {},
                   "Skeleton": {"rig": "test/figure"}},
    "children": {
      "star": {"active": false, "components": {"EffectSetActive": {}}},
      "flash": {"components": {"EffectSetActive": {"setActiveType": "Timer", "duration": 0.3}}},
      "poof": {"base": "Effects/Poof", "components": {"ParticleControl": {}}},
      "badge": {"scale": 2, "components": {"EffectSmallToLarge": {}}}}})");
  EffectControllor& effects = actor.Require<EffectControllor>();
  int completions = 0;
  // One action serves all effects of a test, so the checks compare totals and cannot tell which
  // effect completed.
  Action count{&engine, [this] { ++completions; }};
};

TEST_F(EffectTest, ATypeReachesAllItsEffectsAndATimerHidesItself) {
  effects.ShowEffect(EffectType::SetActive, count);
  EXPECT_TRUE(actor.Child("star").Active());
  // Without a name the call reaches both children. The star completes at once, which makes one;
  // the checks at 0.28 and 0.34 s lie on either side of the flash's 0.3 s, which makes two.
  engine.Run(0.28f);
  EXPECT_EQ(completions, 1);
  engine.Run(0.06f);
  EXPECT_FALSE(actor.Child("flash").Active());
  EXPECT_EQ(completions, 2);

  effects.HideEffect(EffectType::SetActive, "star", count);
  EXPECT_FALSE(actor.Child("star").Active());
  EXPECT_EQ(completions, 3);
}

// Covers a type no child has, a name in the wrong case, a tween that does not exist, and effects
// hidden before their end. The unknown tween must also leave the actor where it was.
TEST_F(EffectTest, WhatIsUnknownOrHiddenInTimeNeverCompletes) {
  effects.ShowEffect(EffectType::Custom, count);
  effects.ShowEffect(EffectType::SetActive, "Star", count);
  effects.ShowEffect(EffectType::Tween, count, {"spin"});
  effects.ShowEffect(EffectType::SetActive, "flash", count);
  effects.HideEffect(EffectType::SetActive, "flash");
  engine.Run(1);
  EXPECT_EQ(actor.World(), Affine{});
  effects.ShowEffect(EffectType::Tween, count, {"trapDie"});
  effects.HideEffect(EffectType::Tween);
  engine.Run(1);
  EXPECT_EQ(completions, 0);
}

TEST_F(EffectTest, AnAnimationTakesItsFlagsAndWithoutArgumentsItsLastName) {
  auto& skeleton = actor.Require<Skeleton>();
  effects.ShowEffect(EffectType::Anim, count, {"raise"});
  engine.Run(0.5f);
  effects.ShowEffect(EffectType::Anim, count, {"raise", false, true, true});
  engine.Run(0.4f);
  effects.ShowEffect(EffectType::Anim, count);
  // An elapsed 0.4 s proves two things: the second call restarted the clip, or it would be 0.9,
  // and the call without arguments did not, or it would be 0. Of the three requests just one
  // completes.
  EXPECT_NEAR(skeleton.Elapsed(), 0.4f, 1e-3f);
  engine.Run(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(EffectTest, TweensEndWhereTheyShould) {
  effects.ShowEffect(EffectType::Tween, count, {"trapDie", false, true, true});
  effects.ShowEffect(EffectType::SmallToLarge, count, {0.5f});
  // The scale drops to zero inside the call, before any frame, so the badge is not seen at full
  // size first. It ends at its own scale of 2.
  EXPECT_EQ(actor.Child("badge").LocalScale(), Vec2{});
  engine.Run(0.24f);
  // The actor is up at about 1.5 near the middle of the tween and comes down to 0.64, upside down,
  // by 0.5 s.
  EXPECT_NEAR(actor.Position().y, 1.5f, 0.02f);
  engine.Run(0.26f);
  EXPECT_NEAR(actor.Position().y, 0.64f, 1e-4f);
  EXPECT_EQ(actor.LocalAngle(), 180);
  EXPECT_EQ(actor.Child("badge").LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(completions, 2);
}

TEST_F(EffectTest, ParticlesPlayAgainWhenShownWithoutCompleting) {
  const auto& poof = actor.Child("poof").Require<ParticleSystem>();
  // The particles already play before anything is shown, so the test waits for them to end.
  // Exactly one burst after showing them means that none are left over or doubled.
  EXPECT_TRUE(poof.IsPlaying());
  engine.Run(2);
  EXPECT_FALSE(poof.IsPlaying());
  effects.ShowEffect(EffectType::Particle, count);
  engine.RunFrames(1);
  EXPECT_EQ(std::ssize(poof.Particles()), poof.burst);
  engine.Run(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(EffectTest, AShellTrailsItsLastPlacesUntilItIsHidden) {
  // Stands in for a rolling owner: the shell is made as a child of the actor and takes its
  // direction from there.
  struct RollingRight : Component, RollingShell {
    float RollDirection() const override { return 1; }
  };
  actor.Add<RollingRight>();
  Object& shell = TestEngine::Make(
      R"({"components": {"SpriteRenderer": {}, "EffectSnailShell": {"lifeTime": 0.01}}})", &actor);
  const Material& trail = shell.Require<SpriteRenderer>().material;
  // One unit per frame makes the trail easy to count: the newest offset is one unit behind, the
  // fifth is five. Eight frames are more than enough to fill those places.
  for (int frame = 0; frame < 8; ++frame) {
    actor.Move({1, 0});
    engine.RunFrames(1);
  }
  EXPECT_EQ(trail.Vector("_Offset0"), (Vec2{-1, 0}));
  EXPECT_EQ(trail.Vector("_Offset4"), (Vec2{-5, 0}));
  EXPECT_EQ(shell.Require<RotateController>().rotateType,
            RotateController::RotateType::Anticlockwise);

  // Hiding must also clear the offsets, or old places would still be in the material when the
  // shell is shown again.
  shell.Require<EffectSnailShell>().HideEffect(count, {});
  EXPECT_EQ(trail.Vector("_Offset4"), Vec2{});
  EXPECT_FALSE(shell.Active());
}

}  // namespace
}  // namespace quib
