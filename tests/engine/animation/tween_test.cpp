/*
 * Runs tweens on one object and checks where it stands after set amounts of engine time. Each
 * tween is started by a free function on its target and shaped by chained calls, and the engine
 * then advances it. The linear ease keeps the expected values simple fractions of the way.
 * Completions are counted through a shared action, so that a missing or doubled callback shows.
 */
#include <gtest/gtest.h>

#include "engine/animation/object_tweens.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
 protected:
  float X() const { return object.Position().x; }

  TestEngine engine;
  Object& object = Object::Create("thing");
  int completions = 0;
  Action count{&engine, [this] { ++completions; }};
};

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndCompletesOnce) {
  const Tween tween = TweenX(object, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(count);
  engine.Run(0.4f);
  object.SetPosition({2, 7});
  engine.Run(0.6f);
  // The start is read when the delay ends, so the way runs from 2 to 10. At one second the tween
  // is half a second in, at 6.
  EXPECT_NEAR(X(), 6, 1e-3f);
  engine.Run(0.5f);
  EXPECT_EQ(object.Position(), (Vec2{10, 7}));
  EXPECT_FALSE(tween.Active());
  tween.Complete();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    int passes;
    TweenLoop loop;
    float inSecondPass;
    float atEnd;
  };
  // The endless tween has to come last, as nothing stops it and it would go on moving the object
  // in a later case.
  for (const auto [passes, loop, inSecondPass, atEnd] :
       {Case{2, TweenLoop::Restart, 2, 10}, Case{2, TweenLoop::PingPong, 8, 0},
        Case{kLoopForever, TweenLoop::Restart, 2, 4}}) {
    object.SetPosition({});
    TweenX(object, 10, 1).SetEase(Ease::Linear).SetLoops(passes, loop);
    engine.Run(1.2f);
    EXPECT_NEAR(X(), inSecondPass, 1e-3f);
    // This makes 3.4 seconds in all. Two passes have long ended, at 10 or back at 0, and the
    // endless one is 0.4 into its fourth pass.
    engine.Run(2.2f);
    EXPECT_NEAR(X(), atEnd, 1e-3f);
  }
}

TEST_F(TweenTest, IsPausedKilledAndCompletedByTarget) {
  Object& other = Object::Create("other");
  TweenX(other, 1, 1);
  TweenX(object, 10, 1).SetEase(Ease::Linear).OnComplete(count);
  PauseTweens(object);
  engine.Run(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(other.Position().x, 1);

  ResumeTweens(object);
  engine.Run(0.5f);
  KillTweens(object);
  engine.Run(1);
  // Killing leaves the object where it was, halfway, and does not count as a completion.
  EXPECT_NEAR(X(), 5, 1e-3f);
  EXPECT_EQ(completions, 0);

  TweenX(object, -1, 1).OnComplete(count).Complete();
  EXPECT_EQ(X(), -1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenACallbackDestroysItsTarget) {
  // This ends at 0.1 seconds and destroys the target under the longer tween, which must then
  // neither complete by itself nor when told to.
  TweenY(object, 1, 0.1f).OnComplete({&object, &Object::DestroyNow});
  const Tween longer = TweenX(object, 10, 1).OnComplete(count);
  engine.Run(2);
  longer.Complete();
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, JumpsTurnsTheShortWayAndFollowsAPathAtAnEvenPace) {
  Vec2 onPath;
  object.SetLocalAngle(350);
  TweenJump(object, {4, 2}, 3, 1, 1).SetEase(Ease::Linear);
  TweenLocalAngle(object, 10, 1).SetEase(Ease::Linear);
  TweenPath(object, {{0, 0}, {1, 0}, {1, 5}}, 1, {&object, [&](Vec2 point) { onPath = point; }})
      .SetEase(Ease::Linear);
  engine.Run(0.5f);
  // Halfway along the straight line is (2, 1), and the top of the jump adds 3.
  EXPECT_LT(Distance(object.Position(), {2, 4}), 1e-3f);
  // From 350 to 10 the short way passes 0, where the long way would be at 180. AngleDelta lets 360
  // count as 0.
  EXPECT_NEAR(AngleDelta(0, object.LocalAngle()), 0, 1e-2f);
  // The path is 6 long, so half the time covers 3: the first leg of 1 and then 2 of the second.
  EXPECT_LT(Distance(onPath, {1, 2}), 1e-3f);
}

TEST_F(TweenTest, ShakeKeepsOtherMovesAndTheGamesRandomStream) {
  // A copy of the stream, kept to compare its next bits with the game's own. They differ if the
  // shake drew from it.
  Random untouched = GameRandom();
  TweenShake(object, 0.5f, 0.5f);
  engine.Run(0.1f);
  EXPECT_NEAR(object.Position().Length(), 0.5f, 1e-3f);
  object.Move({3, 0});
  engine.Run(0.5f);
  // The shake is over and has taken back its own offset, leaving just the move made meanwhile.
  EXPECT_LT(Distance(object.Position(), {3, 0}), 1e-4f);
  EXPECT_EQ(GameRandom().Bits(), untouched.Bits());
}

}  // namespace
}  // namespace engine
