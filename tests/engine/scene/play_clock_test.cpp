#include <gtest/gtest.h>

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// Counts what a clock drives: its hooks, a routine that waits a second at a time, a delayed call
// every second, and a steady tween of ten seconds.
struct Ticker : Component {
  struct Counts {
    int steps = 0;
    int frames = 0;
    int waits = 0;
    int calls = 0;
    float tweened = 0;
    bool operator==(const Counts&) const = default;
  };

  Routine Waiting() {
    while (true) {
      co_await Seconds{1};
      ++counts.waits;
    }
  }
  void OnCreate() override {
    StartRoutine(Waiting());
    CallRepeating(1, 1, {this, [this] { ++counts.calls; }});
    StartTween(*this, 10, {this, [this](float done) { counts.tweened = done; }})
        .SetEase(Ease::Linear);
  }
  void OnStep() override { ++counts.steps; }
  void OnFrame() override { ++counts.frames; }

  Counts counts;
};

TEST(PlayClock, HoldsTheSceneWhileWhatIsKeptAcrossScenesOrOnTheRealClockRunsOn) {
  TestEngine engine;
  Object& level = Object::Create("level");
  const Ticker& played = level.Add<Ticker>();
  const Ref<Object> spark = Object::Create("spark", &level);
  spark->DestroyAfter(3);
  Object& kept = Object::Create("kept");
  kept.KeepAcrossScenes();
  const Ticker& app = kept.Add<Ticker>();
  Object& window = Object::Create("window", &level);
  window.KeepRealClock();
  const Ticker& shown = Object::Create("picture", &window).Add<Ticker>();

  engine.Run(2.5f);
  const Ticker::Counts before = played.counts;
  EXPECT_EQ(before.waits, 2);
  EXPECT_EQ(before.calls, 2);
  const float sinceLoad = Time().SinceSceneLoad();

  engine->HoldPlay(true);
  engine.Run(3);
  EXPECT_EQ(played.counts, before);
  EXPECT_TRUE(spark);
  EXPECT_EQ(Time().SinceSceneLoad(), sinceLoad);
  for (const Ticker* running : {&app, &shown}) {
    EXPECT_EQ(running->counts.waits, 5);
    EXPECT_EQ(running->counts.calls, 5);
    EXPECT_GT(running->counts.frames, before.frames);
    // No physics steps at all.
    EXPECT_EQ(running->counts.steps, before.steps);
  }

  // It goes on from where it stood.
  engine->HoldPlay(false);
  engine.Run(1);
  EXPECT_EQ(played.counts.waits, 3);
  EXPECT_EQ(played.counts.calls, 3);
  EXPECT_NEAR(played.counts.tweened, app.counts.tweened - 0.3f, 0.01f);
  EXPECT_FALSE(spark);
}

}  // namespace
}  // namespace engine
