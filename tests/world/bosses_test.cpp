/*
 * Plays the five bosses in small text-drawn arenas and checks the graph that drives them, their
 * attacks, and how they take pauses, wounds and death. The Arena fixture builds a level, waits
 * until the boss has its module, and lets a test watch the boss walk its graph or put it straight
 * into a node. The graph tests need no level and work on hand-made nodes. Timings are checked by
 * two runs, one ending just before the expected moment and one just after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "framework/core/core.h"
#include "level/objects/map_item_loader.h"
#include "tests/support/pause_check.h"
#include "tests/support/test_level.h"
#include "world/bosses/boss_module.h"
#include "world/bosses/fire_boss.h"
#include "world/bosses/leaping_boss.h"
#include "world/bosses/rolling_boss.h"
#include "world/bosses/spike_boss.h"
#include "world/bosses/sword_storm_boss.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/monster_brain.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

// A column is one tile and the floor is row 0, so the boss in column 17 of the row above has its
// middle at tile (17.5, 1). The tests use these numbers directly.
constexpr char kArena[] =
    "|#                      #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|# H              b     #\n"
    "|########################";
// The first lines give the letters their meaning. The marker names must match those in the entry
// for Boss5, which flies between these corners.
constexpr char kSkyArena[] =
    "t = Marker name=tl\n"
    "l = Marker name=bl\n"
    "r = Marker name=br\n"
    "|#   t            b     #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|# H l            r     #\n"
    "|########################";

struct Boss {
  const char* placed;
  const char* arena;
  const char* shot;  // what it throws, if anything
};

// Tests pick a boss by its position here, so kBosses[0] has to stay Boss1 and new entries belong
// at the end.
constexpr Boss kBosses[] = {
    {"Boss1", kArena, nullptr},
    {"Boss2", kArena, nullptr},
    {"Boss3", kArena, "SwordLeft"},
    {"Boss4", kArena, "Stone"},
    {"Boss5 topLeft=tl bottomLeft=bl bottomRight=br", kSkyArena, "FireBall"},
};

// A level with the boss `b` in its arena, seen from the start.
struct Arena : TestLevel {
  explicit Arena(const Boss& boss, int lives = 99)
      : TestLevel(fmt::format("b = {}\n{}", boss.placed, boss.arena),
                  {.rate = GameDefine::FrameRate::Low, .lives = lives}),
        monster(Map().GetBelow<MonsterStateController>()) {
    // The module appears some frames after the level starts. An arena without a monster, as the
    // map item test builds it, skips the wait and must set the field before using Body or Module.
    if (monster) RunUntil([&] { return Module() != nullptr; }, 2);
  }

  Object& Body() const { return monster->GetObject(); }
  Ref<MonsterBuff_Boss> Module() const { return Body().Get<MonsterBuff_Boss>(); }
  // The brain holds a block for each kind of boss, and the first one with nodes is taken as the
  // graph of this boss. The result refers to the brain's own data, so copy what must outlive the
  // arena.
  const BossFSMData& Graph() const {
    const auto& brain = *Body().Require<BrainDrive>().brain;
    const MonsterBuffData& data = *brain.data;
    const MonsterBuffParema_Boss* blocks[] = {&data.Boss1, &data.Boss2, &data.Boss3, &data.Boss4,
                                              &data.Boss5};
    for (const MonsterBuffParema_Boss* block : blocks) {
      if (!block->fsmData.FSM.empty()) return block->fsmData;
    }
    throw std::logic_error("no graph");
  }
  // Like RunUntil, but the hero, pressed against the left wall, shuffles now and then so that it
  // never falls asleep.
  template <class Condition>
  bool Within(float seconds, Condition condition) {
    int frame = 0;
    return RunUntil(
        [&] {
          // Left goes down on frames 0, 200, 400 and so on and comes up three frames later. Only
          // the second line advances the counter.
          if (frame % 200 == 0) Down(kLeft);
          if (frame++ % 200 == 3) Up(kLeft);
          return condition();
        },
        seconds);
  }
  int Hp() const { return Body().Require<MonsterBuff_Hp>().getCurHp(); }
  // Leaves the present node for that one of the graph.
  void Enter(int node) const {
    const auto boss = Module();
    // The index is set before the successor is updated and the state begun, so that both steps
    // meet the new node with its time at zero. An index outside the graph throws.
    boss->time = 0;
    boss->curStateIndex = node;
    boss->UpdateNextStateIndex();
    boss->SetBossState(Graph().FSM.at(node).state);
  }
  Vec2 Tile() const { return TileOf(Body()); }
  // Takes one hit point at once, without a frame in between, which the loops that wound a boss
  // down to 3 rely on.
  void Wound() const { MsgKillSomeOne::inst().Send(HeroObject(), Body(), DeathType::hero, 1); }

  Ref<MonsterStateController> monster;
};

// The nodes that the boss goes through in that time, and the hit points that it had in each.
std::map<int, int> Walk(Arena& arena, float seconds) {
  std::map<int, int> visits;
  // The condition stays false, so the walk lasts the full time. The map keeps the first entry for
  // a node, which is the hit points at its first visit.
  arena.Within(seconds, [&] {
    const auto boss = arena.Module();
    if (boss->bossState() != BossState::none) visits.emplace(boss->curStateIndex, arena.Hp());
    return false;
  });
  return visits;
}

// A node may be entered while the hit points are at most HpCondation, so the default sets no bound
// in these tests.
FSMStateData Node(std::vector<int> next, int weight = 1, int hpCondation = 9999) {
  return {.weight = weight, .HpCondation = hpCondation, .nextIndexArray = std::move(next)};
}

TEST(BossGraph, DrawsBySuccessorWeightWithinTheHitPoints) {
  TestEngine engine;
  struct Case {
    int hp;
    std::map<int, int> shares;  // in 400 draws
  };
  // With 4 hit points the last node is barred and the weights 1 and 3 share 400 draws as 100 and
  // 300. With 3 it joins with weight 4, and the shares are 50, 150 and 200. The tolerance of 40 is
  // four standard deviations at the widest share.
  BossFSMData graph{.FSM = {Node({1, 2, 3}), Node({}, 1), Node({}, 3), Node({}, 4, 3)}};
  for (const auto& [hp, shares] :
       {Case{4, {{1, 100}, {2, 300}}}, Case{3, {{1, 50}, {2, 150}, {3, 200}}}}) {
    std::map<int, int> drawn;
    for (int draw = 0; draw < 400; ++draw) ++drawn[graph.GetNextStateIndex(0, hp)];
    ASSERT_EQ(drawn.size(), shares.size()) << hp;
    for (const auto& [node, share] : shares)
      EXPECT_NEAR(drawn[node], share, 40) << hp << " " << node;
  }
}

TEST(BossGraph, StaysInANodeWithoutAnEligibleSuccessor) {
  TestEngine engine;
  // With 5 hit points node 1 is barred by its limit of 2 and node 2 has no weight, so the draw
  // returns the node it started from. With 2, node 1 is open.
  BossFSMData graph{.FSM = {Node({1, 2}), Node({}, 1, 2), Node({}, 0)}};
  EXPECT_EQ(graph.GetNextStateIndex(0, 5), 0);
  EXPECT_EQ(graph.GetNextStateIndex(0, 2), 1);
}

TEST(BossGraph, IsRefusedWithADeadEnd) {
  struct Case {
    std::vector<FSMStateData> nodes;
    const char* reason;  // empty for a sound graph
  };
  // Each graph is checked for a boss with 5 hit points. In the fifth, node 2 leads only to node 1,
  // which closes above 3, so the boss is stuck from 4 hit points on. In the sixth, node 2 closes
  // there as well, and already node 0 has no way out.
  const Case cases[] = {
      {{Node({1}), Node({0})}, ""},
      {{}, "node 0"},
      {{Node({1}), Node({})}, "node 1 of the boss graph is a dead end at 1"},
      {{Node({1}), Node({0}, 0)}, "node 0 of the boss graph is a dead end at 1"},
      {{Node({1, 2}), Node({0}, 1, 3), Node({1}, 1)},
       "node 2 of the boss graph is a dead end at 4"},
      {{Node({1, 2}), Node({0}, 1, 3), Node({1}, 1, 3)},
       "node 0 of the boss graph is a dead end at 4"},
      {{Node({7})}, "no node 7"},
  };
  for (const auto& [nodes, reason] : cases) {
    const BossFSMData graph{.FSM = nodes};
    try {
      graph.Check(5);
      EXPECT_STREQ(reason, "");
    } catch (const std::invalid_argument& refusal) {
      // An empty reason is part of any text, so the second check is needed to catch a sound graph
      // that was refused.
      EXPECT_THAT(refusal.what(), testing::HasSubstr(reason));
      EXPECT_STRNE(reason, "");
    }
  }
}

TEST(BossGraph, MakesABrainThatListsItsBossRefused) {
  MonsterBrain brain;
  ReadField(brain,
            Value::Parse(R"({"monsterBuffType": ["MonsterBuff_Hp", "MonsterBuffParema_Boss2"],
      "data": {"Hp": {"hp": 4}, "Boss2": {"fsmData": {"FSM": [
          {"state": "appear", "nextIndexArray": [1]},
          {"state": "idle", "nextIndexArray": [0, 2]},
          {"state": "leapAttack", "HpCondation": 2, "nextIndexArray": []}]}}}})"),
            nullptr);
  // The third node has no successor and opens at 2 of the 4 hit points. The same data passes once
  // the boss is no longer listed, so a graph is checked only for a listed module.
  EXPECT_THROW(brain.Check(), std::invalid_argument);
  brain.monsterBuffType = {MonsterBuffType::MonsterBuff_Hp};
  EXPECT_NO_THROW(brain.Check());
}

TEST(Bosses, GoThroughTheirWholeGraphAndChangeItAsTheyWeaken) {
  for (const Boss& boss : kBosses) {
    SCOPED_TRACE(boss.placed);
    Arena arena(boss);
    TestLevel::PutHeroAt({1.5f, 6});
    // The first walk covers the nodes open at full strength, the second those that need 3 hit
    // points or fewer. The merge keeps the first walk's entry for nodes seen in both.
    std::map<int, int> visits = Walk(arena, 40);
    while (arena.Hp() > 3) arena.Wound();
    visits.merge(Walk(arena, 40));
    const auto& nodes = arena.Graph().FSM;
    for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
      ASSERT_TRUE(visits.contains(node)) << node;
      // Checks that the node was not entered with more hit points than it allows.
      EXPECT_LE(visits[node], nodes[node].HpCondation) << node;
    }
  }
}

TEST(Bosses, DropApplesAndKillAHeroWhoStandsStill) {
  for (const Boss& boss : kBosses) {
    SCOPED_TRACE(boss.placed);
    Arena arena(boss);
    // The waits follow one another in the same fight, each with up to 25 s, so a shot that came
    // and went during an earlier one has to come again.
    EXPECT_TRUE(arena.Within(25, [] { return bool{Object::Find("Bullet(Clone)")}; }));
    EXPECT_TRUE(arena.Within(25, [&] { return !arena.hits.empty(); }));
    if (boss.shot) {
      EXPECT_TRUE(arena.Within(
          25, [&] { return bool{Object::Find(fmt::format("{}(Clone)", boss.shot))}; }));
    }
  }
}

TEST(Bosses, SurviveAPauseTheirDeathAndLeavingInAnyAttack) {
  for (const Boss& boss : kBosses) {
    std::set<BossState> tried;
    // The nodes are copied because the arena that owns them ends with this statement.
    const std::vector<FSMStateData> nodes = Arena(boss).Graph().FSM;
    for (const FSMStateData& node : nodes) {
      // Idle is left out, and a state that several nodes share is tried once.
      if (node.state == BossState::idle || !tried.insert(node.state).second) continue;
      for (const float into : {0.3f, 1.1f}) {
        SCOPED_TRACE(fmt::format("{} {} {}", boss.placed, EnumName(node.state), into));
        Arena arena(boss);
        ASSERT_TRUE(arena.Within(40, [&] { return arena.Module()->bossState() == node.state; }));
        arena.Run(into);
        Core::inst().Pause();
        arena.Run(0.3f);
        Core::inst().Resume();
        arena.Run(0.1f);
        // Hero and boss die in the same frame while the attack may still be running. The runs
        // afterwards, before and after leaving the level, give whatever the attack had planned
        // time to fire.
        MsgKillSomeOne::inst().Send(nullptr, TestLevel::HeroObject(), DeathType::monster, 1);
        MsgKillSomeOne::inst().Send(nullptr, arena.Body(), DeathType::trap, 1);
        arena.Run(0.6f);
        EXPECT_TRUE(arena.monster->IsDead());
        arena.Leave();
        arena.Run(2);
      }
    }
  }
}

// In every node of its graph a boss stands still through a pause, with the time of its node and of
// its next drop as they were, and then fights on as if there had been none.
TEST(Bosses, StandStillInAPauseInEveryNodeAndFightOnAsIfThereHadBeenNone) {
  for (const Boss& boss : kBosses) {
    const auto nodes = static_cast<int>(Arena(boss).Graph().FSM.size());
    for (int node = 0; node < nodes; ++node) {
      for (const float into : {0.1f, 0.8f}) {
        SCOPED_TRACE(fmt::format("{}, node {}, {} s into it", boss.placed, node, into));
        // The body builds a new arena on each call and returns the level's objects as text, so
        // that a run with a pause can be compared with one without. Nothing may carry over from
        // one call to the next.
        ExpectAPauseToChangeNothing([&](const Pause& pause) {
          Arena arena(boss);
          TestLevel::PutHeroAt({1.5f, 6});
          // The node is entered only after the boss has left its initial state, within the 4 s
          // allowed here.
          arena.RunUntil([&] { return arena.Module()->bossState() != BossState::none; }, 4);
          arena.Enter(node);
          arena.Run(into);
          const auto module = arena.Module();
          // Both times are copied before the pause, as the module goes on changing its own.
          const float time = module->time;
          const float timeGenBullet = module->timeGenBullet;
          pause(arena);
          EXPECT_EQ(module->time, time);
          EXPECT_EQ(module->timeGenBullet, timeGenBullet);
          arena.Run(1.5f);
          return LevelObjectLines();
        });
      }
    }
  }
}

// Every object of the scene that has that name.
std::vector<Object*> AllNamed(std::string_view name) {
  std::vector<Object*> found;
  for (Object* object : Singleton<Scene>().AllObjects()) {
    if (object->name == name) found.push_back(object);
  }
  return found;
}

TEST(BossGraph, TimesItsFirstNodeTwiceAndSkipsDropsWhileElevenApplesAreOut) {
  Arena arena(kBosses[0]);
  const auto boss = arena.Module();
  // The boss shows no state for 1.5 to 1.7 s and then appears for another 1.4 to 1.6 s, so the
  // time of the first node passes twice.
  EXPECT_FALSE(arena.RunUntil([&] { return boss->bossState() != BossState::none; }, 1.5f));
  EXPECT_TRUE(arena.RunUntil([&] { return boss->bossState() == BossState::appear; }, 0.2f));
  EXPECT_FALSE(arena.RunUntil([&] { return boss->bossState() != BossState::appear; }, 1.4f));
  EXPECT_TRUE(arena.RunUntil([&] { return boss->bossState() == BossState::idle; }, 0.2f));

  // The storm drops an apple every 1.1 s.
  arena.Graph().bulletCount = 11;
  boss->timeGenBullet = 0;
  arena.Enter(4);
  arena.Run(1.15f);
  EXPECT_TRUE(AllNamed("Bullet(Clone)").empty());
  // The drop due at 1.1 s was skipped, but its timer started again and stands near 0.05 s.
  EXPECT_LT(boss->timeGenBullet, 0.1f);
  // One apple fewer makes room, but the drop waits for its time: 0.05 + 1 s is still short of 1.1
  // s, and the last 0.1 s carries it over.
  Message::Send(MsgType::BOSS_BULLET_COLLECTED);
  arena.Run(1);
  EXPECT_TRUE(AllNamed("Bullet(Clone)").empty());
  arena.Run(0.1f);
  EXPECT_EQ(AllNamed("Bullet(Clone)").size(), 1U);
}

TEST(SwordStormBoss, WhirlsOnWhereverTheHeroJumpsAndSwingsAStormAhead) {
  Arena arena(kBosses[0]);
  arena.RunUntil([&] { return arena.Module()->bossState() == BossState::idle; }, 4);
  arena.Enter(4);
  arena.Run(0.3f);
  // The hero is moved behind the boss, which still whirls left. Direction 1 means left here, as
  // the falling x shows.
  TestLevel::PutHeroAt({arena.Tile().x + 3, 1});
  const float from = arena.Tile().x;
  arena.Run(0.5f);
  EXPECT_EQ(arena.Module()->direction(), 1);
  EXPECT_LT(arena.Tile().x, from - 1);

  // The storm hurts in front of it for 1.5 s.
  arena.hits.clear();
  arena.Enter(3);
  TestLevel::PutHeroAt({arena.Tile().x - 2, 1});
  EXPECT_TRUE(arena.RunUntil([&] { return !arena.hits.empty(); }, 0.3f));
  const auto& storm = arena.Body().Child("storm").Require<BoxCollider>();
  EXPECT_TRUE(storm.Enabled());
  arena.Run(1.5f);
  EXPECT_FALSE(storm.Enabled());
}

TEST(LeapingBoss, LandsWhenItsNodeHasLessThanItsLandingLeftAndSettlesWhenDead) {
  struct Case {
    int node;
    float flight;  // seconds
  };
  for (const auto [node, flight] : {Case{2, 1.133f}, Case{3, 1.4f}}) {
    Arena arena(kBosses[1]);
    arena.RunUntil([&] { return arena.Module()->bossState() == BossState::idle; }, 4);
    // The target is fixed on entering the node, so the move after it must not change where the
    // boss lands.
    TestLevel::PutHeroAt({8, 1});
    arena.Enter(node);
    // It lands where the hero stood.
    TestLevel::PutHeroAt({3, 1});
    const auto& boss = arena.Body().Require<MonsterBuff_Boss2>();
    // For node 2 this stops at 0.983 s, when the boss must still be away from its target. The next
    // 0.17 s end 0.02 s after the landing is due, when it must have arrived.
    arena.Run(flight - 0.15f);
    EXPECT_GT(std::abs(arena.Body().Position().x - boss.target.x), 0.15f) << node;
    arena.Run(0.17f);
    EXPECT_NEAR(arena.Body().Position().x, boss.target.x, 0.1f) << node;
  }

  Arena arena(kBosses[1]);
  // With no ground below the hero it aims level with itself.
  arena.RunUntil([&] { return arena.Module()->bossState() == BossState::idle; }, 4);
  const Vec2 stood = arena.Body().Position();
  TestLevel::PutHeroAt({40, 3});
  arena.Enter(2);
  const auto& boss = arena.Body().Require<MonsterBuff_Boss2>();
  EXPECT_NEAR(boss.target.x, TestLevel::HeroObject().Position().x, 0.01f);
  EXPECT_NEAR(boss.target.y, stood.y + 0.2197f, 0.01f);

  arena.Enter(1);
  // Two units are a little over three tiles of 0.64. A boss that dies in the air has to come down
  // to the floor row and not hang there.
  arena.Body().Move(kUp * 2);
  MsgBossDead::inst().Send();
  arena.Run(0.52f);
  EXPECT_NEAR(arena.Tile().y, 1, 0.05f);
}

TEST(SlidingBoss, LiesDownAtOnceSlidesAMomentLaterAndStopsAtTheWall) {
  Arena arena(kBosses[2]);
  arena.RunUntil([&] { return arena.Module()->bossState() == BossState::idle; }, 4);
  const auto& boss = arena.Body().Require<MonsterBuff_Boss3>();
  const auto& box = arena.Body().Require<BoxCollider>();
  const float standing = box.Size().x;
  arena.Enter(2);
  // The box is wider in the same frame, before any time has passed.
  EXPECT_GT(box.Size().x, standing + 1);
  arena.Run(0.44f);
  // The slide starts between 0.44 and 0.5 s after the boss lies down.
  EXPECT_EQ(boss.speed, 0);
  arena.Run(0.06f);
  EXPECT_GT(boss.speed, 0);
  ASSERT_TRUE(arena.RunUntil([&] { return boss.bossState() != BossState::spikeAttack; }, 4));
  EXPECT_LT(arena.Tile().x, 5.5f);
  EXPECT_NEAR(box.Size().x, standing, 0.01f);

  // A slide cut short before it starts does not start once the boss stands again.
  arena.Enter(2);
  arena.Run(0.2f);
  arena.Enter(1);
  // Together with the 0.2 s before, this passes the moment when the slide would have started.
  arena.Run(0.4f);
  EXPECT_EQ(boss.speed, 0);
}

TEST(RollingBoss, DropsItsStonesHighAboveAndBesideTheHeroWhereverItIs) {
  Arena arena(kBosses[3]);
  arena.Movement().SetIsActive(false);
  TestLevel::PutHeroAt({6, 4});
  const Vec2 hero = TestLevel::HeroObject().Position();
  // The attack is called directly, so the stones can be measured before a frame moves them.
  arena.Body().Require<MonsterBuff_Boss4>().shake();
  std::vector<Vec2> stones;
  for (const Object* stone : AllNamed("Stone(Clone)")) stones.push_back(stone->Position() - hero);
  ASSERT_EQ(stones.size(), 3U);
  for (const Vec2 offset : {Vec2{0, 10}, Vec2{4, 10}, Vec2{-4, 10}}) {
    // The stones may come in any order: one straight above the hero and one 4 units to each side,
    // all 10 units up.
    EXPECT_TRUE(std::ranges::any_of(stones, [&](Vec2 at) { return Distance(at, offset) < 0.01f; }));
  }

  // They hang still in a pause, and fall once play resumes.
  Core::inst().Pause();
  arena.Run(2);
  const std::vector<Object*> hanging = AllNamed("Stone(Clone)");
  ASSERT_EQ(hanging.size(), 3U);
  for (const Object* stone : hanging) EXPECT_NEAR(stone->Position().y - hero.y, 10, 0.01f);
  Core::inst().Resume();
  arena.Run(0.3f);
  for (const Object* stone : hanging) EXPECT_LT(stone->Position().y - hero.y, 9.9f);
}

TEST(FireBoss, SpitsFromTheTopCornersAndDashesThroughTheHero) {
  Arena arena(kBosses[4]);
  auto& boss = arena.Body().Require<MonsterBuff_Boss5>();
  arena.RunUntil([&] { return boss.bossState() == BossState::idle; }, 4);
  const Vec2 topRight = arena.Tile();
  // At the top right it stays and spits after a second.
  arena.Enter(3);
  // Two waits bracket the spit: none after 0.95 s, one by 1.05 s.
  EXPECT_FALSE(arena.RunUntil([] { return !AllNamed("FireBall(Clone)").empty(); }, 0.95f));
  EXPECT_TRUE(arena.RunUntil([] { return !AllNamed("FireBall(Clone)").empty(); }, 0.1f));
  EXPECT_LT(Distance(arena.Tile(), topRight), 0.01f);

  // The hero is to its left: down on its own side, then across.
  arena.Enter(2);
  // The dive of four rows takes just under a second, and the crossing of 13 tiles ends 1.14 s
  // later.
  arena.Run(0.98f);
  EXPECT_EQ(boss.posState, MonsterBuff_Boss5::PosState::bottomRight);
  EXPECT_LT(Distance(arena.Tile(), {17.5f, 1}), 0.1f);
  arena.Run(1.14f);
  EXPECT_EQ(boss.posState, MonsterBuff_Boss5::PosState::bottomLeft);
  EXPECT_LT(Distance(arena.Tile(), {4.5f, 1}), 0.05f);

  // From the bottom left it rises to the top left, facing right.
  arena.Enter(3);
  arena.Run(0.52f);
  EXPECT_LT(Distance(arena.Tile(), {4.5f, 5}), 0.05f);
  // As 1 means left, -1 means right.
  EXPECT_EQ(boss.direction(), -1);
}

TEST(FireBoss, WaitsOutAPauseInTheMiddleOfADash) {
  Arena arena(kBosses[4]);
  const auto& boss = arena.Body().Require<MonsterBuff_Boss5>();
  arena.RunUntil([&] { return boss.bossState() == BossState::idle; }, 4);
  // Paused as it dives to the floor, and through the moment when it would have crossed it.
  arena.Enter(2);
  arena.Run(0.7f);
  Core::inst().Pause();
  const Vec2 paused = arena.Tile();
  // The dive had about 0.3 s left, so a timer that ran on through these 2 s would have moved the
  // boss.
  arena.Run(2);
  EXPECT_LT(Distance(arena.Tile(), paused), 0.01f);
  Core::inst().Resume();
  // It lands, and only then sets off across the floor.
  ASSERT_TRUE(arena.RunUntil(
      [&] { return boss.posState == MonsterBuff_Boss5::PosState::bottomLeft; }, 0.4f));
  // The position state names the corner the boss is heading for, so it already says bottom left
  // while the boss is still at the bottom right.
  EXPECT_LT(Distance(arena.Tile(), {17.5f, 1}), 0.05f);
  arena.Run(1.14f);
  EXPECT_LT(Distance(arena.Tile(), {4.5f, 1}), 0.05f);
}

TEST(FireBoss, AimsItsFireBallsAtTheHerosMiddle) {
  struct Case {
    Vec2 from;  // from the hero
    float angle;
  };
  // The hero's middle lies 0.64 above its position, so the first ball is level with it. Angle 0
  // flies left. The third ball starts 3 to the right of the middle and 3 above it, which makes 45
  // degrees.
  for (const auto [from, angle] :
       {Case{{3, 0.64f}, 0}, Case{{-3, 0.64f}, 180}, Case{{3, 3.64f}, 45}}) {
    Arena arena(kBosses[4]);
    TestLevel::PutHeroAt({10, 1});
    const Vec2 hero = TestLevel::HeroObject().Position();
    const Object& ball =
        InstantiateAt(*RequireAsset<ObjectTemplate>("Actors/Boss/FireBall"), hero + from);
    // The ball is aimed by the time one frame has run, so the angle is read after it.
    arena.RunFrames(1);
    EXPECT_NEAR(ball.Angle(), angle, 0.5f) << from.x;
    EXPECT_TRUE(arena.RunUntil([&] { return !arena.hits.empty(); }, 2)) << from.x;
  }
}

TEST(Bosses, ComeFromTheMapItemStoreUnderTheirOwnNames) {
  struct Case {
    const char* type;
    Vec2 tile;  // where its map item stands
  };
  for (const auto [type, tile] : {Case{"Boss2", {18.5f, 1}}, Case{"Boss3", {18.5f, 1}},
                                  Case{"Boss4", {18.5f, 1}}, Case{"Boss5", {18.5f, 6}}}) {
    SCOPED_TRACE(type);
    // A marker takes the place of the boss, which leaves the arena without a monster until the map
    // item has made one.
    Arena arena({"Marker", kArena, nullptr});
    for (const Enumerator& entry : Enumerators<MapItemType>()) {
      EXPECT_NO_THROW(MapItemResLoader::This()->Template(static_cast<MapItemType>(entry.value)))
          << entry.name;
    }
    Object& spot = TestEngine::Make(
        fmt::format(R"({{"components": {{"MapItemLoader": {{"type": "{}"}}}}}})", type));
    const Object& hero = TestLevel::HeroObject();
    // A tile is 0.64 units wide, so the distance in tiles from the hero gives the place in the
    // world.
    spot.SetPosition(hero.Position() + (tile - TestLevel::HeroTile()) * 0.64f);
    arena.RunFrames(1);
    ASSERT_EQ(spot.ChildCount(), 1);
    // From here on the helpers of the arena work on the boss that the loader made as a child of
    // the spot.
    arena.monster = spot.ChildAt(0).Get<MonsterStateController>();
    ASSERT_TRUE(arena.monster);
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Module() != nullptr; }, 2));
    // It goes through its whole graph, and the sky's boss comes down to the floor to dash.
    std::set<int> nodes;
    float lowest = arena.Tile().y;
    // The first round runs at full strength and ends by wounding the boss down to 3 hit points, so
    // the second can reach the nodes that open only then.
    for (int round = 0; round < 2; ++round) {
      arena.Within(20, [&] {
        nodes.insert(arena.Module()->curStateIndex);
        lowest = std::min(lowest, arena.Tile().y);
        return false;
      });
      while (arena.Hp() > 3) arena.Wound();
    }
    EXPECT_EQ(nodes.size(), arena.Graph().FSM.size());
    // Boss5 starts in row 6, so a lowest point near row 1 shows that it came down. The others
    // start there and must not sink below it.
    EXPECT_NEAR(lowest, 1, 0.1f);
  }
}

}  // namespace
}  // namespace quib
