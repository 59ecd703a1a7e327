/*
 * Exercises the framework's core services: timers, pausing, the core's lifetime, collision layers,
 * singletons and the hand-over of work to the main thread. Many tests hang a counting action on a
 * service, let a chosen time pass and read the counter. Tests that call UpdateTime step the timers
 * by hand, while Run and RunFrames let the engine do it.
 */
#include "framework/core/core.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/physics/physics.h"
#include "framework/core/loom.h"
#include "framework/core/time_manager.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "framework/save/prefs_manager.h"
#include "framework/wiring.h"
#include "tests/support/test_engine.h"
#include "varnok/component_singleton.h"

namespace quib {
namespace {

struct Counter : Tracked {
  void Count() { ++count; }
  void Fail() {
    ++count;
    throw std::runtime_error("broken");
  }
  int count = 0;
};

class CoreTest : public testing::Test {
 protected:
  TestEngine game;
  Counter counter;
  const Action count{&counter, &Counter::Count};
};

TEST_F(CoreTest, ATimerFiresAtMostOnceATick) {
  // Each digit of fired counts the calls in one tick. With a delay of 0.5, a tick of 2 fires once,
  // the next tick of 0.01 makes up for one missed call and the rest are dropped: 110. With two
  // repeats, 0.75 leaves 0.25 over, the next 0.25 completes the second call and 9 finds the timer
  // finished. Even a delay of 0 needs time to pass, so a tick of 0 fires nothing.
  const struct {
    float delay;
    int repeats;
    std::vector<float> ticks;
    std::string fired;
  } cases[] = {
      {1, 1, {0.4f, 0.4f, 0.4f, 5}, "0010"},
      {0.5f, 0, {2, 0.01f, 0.01f}, "110"},
      {0.5f, 2, {0.75f, 0.25f, 9}, "110"},
      {0, -1, {0.1f, 0, 0.1f}, "101"},
  };
  for (const auto& [delay, repeats, ticks, expected] : cases) {
    TimeManager::Add(delay, count, repeats, &counter);
    std::string fired;
    for (const float dt : ticks) {
      TimeManager::UpdateTime(dt);
      fired += std::to_string(std::exchange(counter.count, 0));
    }
    EXPECT_EQ(fired, expected) << delay << " x " << repeats;
    // Timers with repeats of 0 or -1 are still running here and would fire into the next case.
    TimeManager::Remove(&counter);
  }
}

TEST_F(CoreTest, TimerIdsAreTheSmallestFreeOnes) {
  for (unsigned id = 1; id <= 3; ++id) EXPECT_EQ(TimeManager::Add(1, count, true), id);
  TimeManager::Remove(2U);
  TimeManager::Remove(nullptr);
  TimeManager::TimerId inside = 0;
  // Takes the freed id 2 and gives it up before its action runs, since the call added inside gets
  // 2 again. That one waits for a later tick.
  EXPECT_EQ(TimeManager::CallLater({&game, [&] { inside = TimeManager::CallLater(count); }}), 2U);
  TimeManager::UpdateTime(0.1f);
  EXPECT_EQ(inside, 2U);
  EXPECT_EQ(counter.count, 0);
  // An action built anew from the same object and method matches the timers added with count.
  EXPECT_EQ(TimeManager::Remove({&counter, &Counter::Count}, false), 3);
  EXPECT_EQ(TimeManager::Remove(count, true), 2);
}

TEST_F(CoreTest, AFailingOrOrphanedTimerGoesAndTheOthersRun) {
  Counter failing;
  auto orphan = std::make_unique<Counter>();
  TimeManager::Add(0, {&failing, &Counter::Fail}, true);
  // Would be due at the third tick, yet failing.count stays 1: the first failure takes this timer
  // away too.
  TimeManager::Add(3, {&failing, &Counter::Fail}, true);
  TimeManager::CallLater({&game, [&] { orphan.reset(); }});
  TimeManager::Add(0, {orphan.get(), &Counter::Count}, true);
  TimeManager::Add(0, count, true);
  for (int tick = 0; tick < 4; ++tick) TimeManager::UpdateTime(1);
  EXPECT_EQ(failing.count, 1);
  EXPECT_EQ(counter.count, 4);
  for (unsigned id = 1; id <= 4; ++id) EXPECT_EQ(TimeManager::CallLater(count), id);
}

TEST_F(CoreTest, APauseOrAnAdStopsTimersButNotWaits) {
  Core& core = Core::inst();
  TimeManager::Add(1, count, false);
  game.Run(0.6f);

  bool stateSeenByListener = false;
  Message::AddListener(MsgType::GAME_PLAY_STATE, {&game, [&](bool playing) {
                                                    stateSeenByListener = core.IsPlayState();
                                                    // The message goes out before the core changes its
                                                    // state, so a listener still sees the old one.
                                                    EXPECT_NE(playing, stateSeenByListener);
                                                  }});
  Counter waited;
  core.Wait(0.5f, {&waited, &Counter::Count});
  core.Pause();
  game.Run(1);
  EXPECT_TRUE(stateSeenByListener);
  EXPECT_EQ(waited.count, 1);

  game->time.scale = 0;
  core.Resume();
  Message::Send(MsgType::ADS_WATCH_CHANGE, true);
  game.Run(1);
  Message::Send(MsgType::ADS_WATCH_CHANGE, false);
  // 0.6 s had passed before the pause; this makes 0.9, and the 0.2 below completes the second.
  // Neither the pause nor the ad added to it.
  game.Run(0.3f);
  EXPECT_EQ(counter.count, 0);
  game.Run(0.2f);
  EXPECT_EQ(counter.count, 1);
}

TEST_F(CoreTest, ASecondCoreGoesAndTheFirstSavesAtTheEnd) {
  constexpr char kCore[] = R"({"components": {"Core": {}}})";
  FrameworkWiring::Get().onCoreFirstFrame.Add(count);
  const Object& first = TestEngine::Make(kCore);
  const Ref<Object> second = TestEngine::Make(kCore);
  game.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(&Core::inst().GetObject(), &first);
  EXPECT_EQ(counter.count, 1);

  PrefsManager::inst().Initialize(false);
  // Set while the core is being destroyed, so the value survives only if saving comes after this
  // handler.
  FrameworkWiring::Get().onCoreDestroy.Add([] { PrefsManager::inst().SetInt("last", 7); });
  game.Restart();
  EXPECT_EQ(PrefsManager::inst().GetInt("last"), 7);
}

TEST_F(CoreTest, LayersHaveTheirNamesInContentAndMeetByTheRules) {
  for (const auto& [name, value] : Enumerators<LayerType>()) {
    EXPECT_EQ(Singleton<LayerNames>().Find(name), Layer(value)) << name;
  }
  Core::inst();
  const auto& physics = Singleton<Physics>();
  EXPECT_TRUE(physics.LayersCollide(LayerType::GroundNormal, LayerType::Hero));
  EXPECT_FALSE(physics.LayersCollide(LayerType::Hero, LayerType::GroundForMonster));
  EXPECT_FALSE(physics.LayersCollide(LayerType::Hero, LayerType::BulletForMonster));
  EXPECT_FALSE(physics.LayersCollide(LayerType::Hero, LayerType::Invisiable));
}

TEST_F(CoreTest, SingletonsComeBackUnlessTheLibrarysHaveSeenTheQuit) {
  Ref<Object> object = Loom::Current().GetObject();
  EXPECT_EQ(object->name, "Loom");
  object->DestroyNow();
  EXPECT_TRUE(Loom::Current().Live());

  const Ref<varnok::VarnokDebug> debug = varnok::VarnokDebug::Instance();
  object = Object::Create("copy").Add<varnok::VarnokDebug>().GetObject();
  game.RunFrames(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(varnok::VarnokDebug::Instance(), debug);
  game->Quit();
  debug->GetObject().DestroyNow();
  EXPECT_FALSE(varnok::VarnokDebug::Instance());
}

TEST_F(CoreTest, LoomRunsAnswersOnTheMainThreadOneFrameAtATime) {
  Loom& loom = Loom::Current();
  std::thread::id ranOn;
  loom.QueueOnMainThread([] { throw std::runtime_error("the batch goes on"); });
  loom.RunAsync([&] {
    loom.QueueOnMainThread([&] {
      ranOn = std::this_thread::get_id();
      loom.QueueOnMainThread(count);
    });
  });
  game.RunFrames(1);
  // A default thread id belongs to no thread, so this also proves that the answer ran.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(game.TakeExceptions().size(), 1U);
  // Work queued by running work waits for the next frame.
  EXPECT_EQ(counter.count, 0);

  loom.QueueOnMainThread(count, 2);
  loom.QueueOnMainThread(count, 2);
  game.Run(1.9f);
  // Only the nested call has run by 1.9 s; both delayed ones come due at 2.
  EXPECT_EQ(counter.count, 1);
  game.Run(1);
  EXPECT_EQ(counter.count, 3);
}

}  // namespace
}  // namespace quib
