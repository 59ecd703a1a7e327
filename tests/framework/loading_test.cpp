/*
 * Drives asynchronous loading, the object pool, the preloading cache and the prefab helper through
 * an engine whose frames the tests run by hand. Templates are registered in memory under a path,
 * requests are made, frames are run, and the callbacks push their answers into one shared list
 * that is compared in order. Taking the answers empties the list, so a later check sees just what
 * has arrived since. How many frames lie between a request and a check is therefore part of what
 * is tested.
 */
#include <gmock/gmock.h>

#include "engine/widgets/graph.h"
#include "framework/assets/asset_cache.h"
#include "framework/assets/prefab_helper.h"
#include "framework/core/core.h"
#include "framework/res/res.h"
#include "framework/res/scene_object_pool.h"
#include "framework/wiring.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loading : public testing::Test {
 protected:
  // Each template made here sits at (1, 2), the position that later checks build on. Being static,
  // it can also be handed to the pool as its prefab getter.
  static Asset<ObjectTemplate> Provide(const std::string& path) {
    auto made = std::make_shared<ObjectTemplate>(path, Value::Parse(R"({"position": [1, 2]})"));
    Singleton<Resources>().Provide<ObjectTemplate>(path, made);
    return made;
  }

  // The lambda copies who and url because it may run frames later, when the caller's strings are
  // gone. A failure pushes just the error text, so who shows up in successes alone.
  void Ask(const std::string& url, const std::string& who = "") {
    res.LoadAsync<ObjectTemplate>(
        url, {&game, [=, this] { answers.push_back(who + url); }},
        {&game, [this](const std::string&, const std::string& error) { answers.push_back(error); }},
        nullptr, Res::GROUP_GAME);
  }
  std::vector<std::string> TakeAnswers() { return std::exchange(answers, {}); }

  TestEngine game;
  Res& res = Res::GetSingleton();
  AssetCache& cache = AssetCache::inst();
  std::vector<std::string> answers;
};

TEST_F(Loading, OneLoadStartsAFrameAndServesAllWhoAsked) {
  Provide("a");
  Provide("b");
  Ask("a", "1");
  Ask("b", "2");
  Ask("a", "3");
  // One load starts per frame: "a" runs now and answers both who asked for it, so the third
  // request overtakes the second, whose "b" has to wait for the next frame.
  game.RunFrames(1);
  EXPECT_THAT(TakeAnswers(), ElementsAre("1a", "3a")) << "a load is done in the frame it starts";
  game.RunFrames(1);
  // By now "a" is cached, so its callback runs inside Ask and no further frame is needed.
  Ask("a", "cached ");
  EXPECT_THAT(TakeAnswers(), ElementsAre("2b", "cached a"));
}

TEST_F(Loading, FailuresAreRememberedUntilTheGroupIsDestroyed) {
  // The first three urls get no answer, neither success nor error, which is why five requests
  // yield two messages.
  for (const char* url : {"", " a", "a   b", "missing", "layers.json"}) Ask(url);
  game.RunFrames(8);
  EXPECT_THAT(TakeAnswers(),
              ElementsAre("Failed to load res 'missing' ", HasSubstr("type not 'ObjectTemplate'")));
  // The template exists from here on, yet the remembered failure still answers, at once and with a
  // different text.
  const Asset<ObjectTemplate> late = Provide("missing");
  Ask("missing");
  EXPECT_THAT(TakeAnswers(), ElementsAre("load res fail missing"));

  Ask("started");
  Ask("queued");
  // A single frame starts the first of the two loads and leaves the other in the queue when the
  // group is destroyed.
  game.RunFrames(1);
  res.DestroyGroup(Res::GROUP_GAME);
  // Destroying the group also forgot the failure, so this request really loads and finds the
  // template provided above.
  Ask("missing");
  game.RunFrames(4);
  EXPECT_THAT(TakeAnswers(), ElementsAre("Failed to load res 'started' ", "missing"))
      << "what was still queued is dropped";
}

TEST_F(Loading, EntitiesAreNumberedAtOnceAndDestroyedTogether) {
  Provide("World/crate");
  res.worldPath = "World/";
  Object& parent = Object::Create("parent");
  parent.SetPosition({10, 0});
  std::vector<Ref<Object>> made;
  const CreateEntityComplete keep{&game, [&](const Ref<Object>& o) { made.push_back(o); }};
  // The number is returned before any object exists, and the request that later fails uses one up
  // as well.
  EXPECT_EQ(res.CreateEntity("World/crate", parent, false, keep, Res::GROUP_GAME), 0);
  EXPECT_EQ(res.CreateWorldEntity("crate", parent, true, keep, Res::GROUP_GAME), 1);
  EXPECT_EQ(res.CreateWorldEntity("missing", keep, Res::GROUP_GAME), 2);
  game.RunFrames(3);
  ASSERT_EQ(made.size(), 3U);
  // The parent stands at (10, 0). With false the template's (1, 2) counts from the parent and
  // gives (11, 2); with true the object keeps (1, 2) in the world.
  EXPECT_EQ(made[0]->Position(), (Vec2{11, 2}));
  EXPECT_EQ(made[1]->Position(), (Vec2{1, 2}));
  // A failed load still calls back, with an empty reference, so whoever waits for it is not left
  // hanging.
  EXPECT_FALSE(made[2]);

  // One entity dies ahead of its group, so destroying the group has to cope with a member that is
  // already gone.
  made[0]->DestroyNow();
  res.DestroyEntityGroup(Res::GROUP_GAME);
  game.RunFrames(1);
  EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(Loading, ThePoolHandsOutAgainWhatWasGivenBack) {
  SceneObjectPool& pool = SceneObjectPool::GetSingleton();
  // Until a prefab getter is set below, the pool answers with an empty reference.
  EXPECT_FALSE(pool.CreateObject("spark", nullptr));
  pool.MyDestory(nullptr);
  EXPECT_TRUE(game.Logged("No 'object:  ' null."));
  pool.getPrefab = Provide;
  Object& brick = Object::Create("brick");
  const Ref<Object> first = pool.CreateObject("spark", &brick);
  first->SetLocalPosition({5, 5});
  pool.MyDestory(first);
  // Giving the same object back twice must store it once; otherwise the two calls of CreateObject
  // below would hand out one object to two owners.
  pool.MyDestory(first);
  EXPECT_EQ(first->name, "[spark]-spark(Clone)");
  EXPECT_FALSE(first->Active());

  EXPECT_EQ(pool.CreateObject("spark", &brick), first);
  EXPECT_TRUE(first->ActiveInScene());
  // Reuse puts the object back to the template's (1, 2), undoing the (5, 5) set before it was
  // returned.
  EXPECT_EQ(first->LocalPosition(), (Vec2{1, 2}));
  EXPECT_NE(pool.CreateObject("spark", &brick), first);

  // The brick did not come from the pool, so it is destroyed instead of kept, and its child goes
  // with it.
  pool.MyDestory(brick);
  game.RunFrames(1);
  EXPECT_FALSE(first) << "a stranger is destroyed";
}

TEST_F(Loading, ThePreloadReportsEveryStepAndCompletesOnce) {
  std::vector<float> progress;
  const Action done{&game, [this] { answers.emplace_back("done"); }};
  cache.Preload(done, {&game, [&](float p) { progress.push_back(p); }});
  EXPECT_THAT(answers, IsEmpty());
  // The first preload is still under way here; this call completes inside itself, while the first
  // one's callback needs the frames run below.
  cache.Preload(done, nullptr);
  EXPECT_THAT(TakeAnswers(), ElementsAre("done")) << "a second call does not wait";
  game.Run(3);
  EXPECT_THAT(TakeAnswers(), ElementsAre("done"));
  ASSERT_EQ(progress.size(), 33U);
  // Progress is the step number over 33, so it starts at 1/33 and ends at exactly 1.
  EXPECT_FLOAT_EQ(progress.front(), 1.0f / 33);
  EXPECT_EQ(progress.back(), 1);

  // Clearing the flag makes the cache preload anew; with false as last argument it completes
  // before the call returns.
  cache.hasCached = false;
  cache.Preload(done, nullptr, false);
  EXPECT_THAT(TakeAnswers(), ElementsAre("done"));
}

TEST_F(Loading, TheWorldPreloadGetsPastWhatIsMissingAndFeedsGraphs) {
  // The chest under "B/" is the one template provided, so the routine must get past the gaps under
  // both roots to end.
  Provide("B/Chest/chest3");
  FrameworkWiring::Get().worldRootPaths = [] { return std::vector<std::string>{"A/", "B/"}; };
  const RoutineHandle first = Core::inst().StartRoutine(cache.WaitPreloadPrefabsInLobby({}));
  ASSERT_TRUE(game.RunUntil([&] { return !first.Running(); }));
  // With the work done already, the second routine ends within StartRoutine.
  EXPECT_FALSE(Core::inst().StartRoutine(cache.WaitPreloadPrefabsInLobby({})).Running());

  auto& graph = NewWidget<Graph>();
  graph.SetSize({200, 100});
  EXPECT_FALSE(cache.CreateObjToUI("A/map", graph));
  const Ref<Object> chest = cache.CreateObjToUI("B/Chest/chest3", graph, {1, 1}, true);
  EXPECT_EQ(graph.Hosted(), chest);
  // The chest takes on the size of the graph, 200 by 100, although (1, 1) was passed as scale.
  EXPECT_EQ(chest->LocalScale(), (Vec2{200, 100}));
}

TEST_F(Loading, AttachingATemplateCachesItFirstAndSurvivesItsParent) {
  Provide("fog");
  Object& hero = Object::Create("hero");
  Object& doomed = Object::Create("doomed");
  hero.SetPosition({7, 7});
  const Delegate<Ref<Object>> note{
      &game, [this](const Ref<Object>& o) { answers.emplace_back(o ? "made" : "none"); }};
  PrefabHelper::setPrefebOnParent("fog", hero, note);
  PrefabHelper::setPrefebOnParent("fog", doomed, note);
  PrefabHelper::setPrefebOnParent("missing", hero, note);
  // The parent dies while the template is still loading, so its callback gets an empty reference,
  // just as the one for the missing template does.
  doomed.DestroyNow();
  game.RunFrames(4);
  EXPECT_THAT(TakeAnswers(), ElementsAre("made", "none", "none"));
  // The template is cached now, so the answer comes without a frame. With false the object keeps
  // its own (1, 2) in the world instead of moving to the hero's (7, 7).
  PrefabHelper::setPrefebOnParent("fog", hero, note, false);
  EXPECT_THAT(TakeAnswers(), ElementsAre("made"));
  EXPECT_EQ(hero.ChildAt(0).Position(), (Vec2{7, 7}));
  EXPECT_EQ(hero.ChildAt(1).Position(), (Vec2{1, 2}));
}

}  // namespace
}  // namespace quib
