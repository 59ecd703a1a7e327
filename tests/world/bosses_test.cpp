#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/physics/collider.h"
#include "framework/core/core.h"
#include "tests/support/test_level.h"
#include "world/bosses/boss_module.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/monster_brain.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr char kArena[] =
    "|#                      #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|#                      #\n"
    "|# H              b     #\n"
    "|########################";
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
        monster(First<MonsterStateController>()) {
    RunUntil([&] { return Module() != nullptr; }, 2);
  }

  Object& Body() const { return monster->GetObject(); }
  Ref<MonsterBuff_Boss> Module() const { return Body().Get<MonsterBuff_Boss>(); }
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
          if (frame % 200 == 0) Down(kLeft);
          if (frame++ % 200 == 3) Up(kLeft);
          return condition();
        },
        seconds);
  }
  int Hp() const { return Body().Require<MonsterBuff_Hp>().getCurHp(); }
  void Wound() const { MsgKillSomeOne::inst().Send(HeroObject(), Body(), DeathType::hero, 1); }

  Ref<MonsterStateController> monster;
};

// The nodes that the boss goes through in that time, and the hit points that it had in each.
std::map<int, int> Walk(Arena& arena, float seconds) {
  std::map<int, int> visits;
  arena.Within(seconds, [&] {
    const auto boss = arena.Module();
    if (boss->bossState() != BossState::none) visits.emplace(boss->curStateIndex, arena.Hp());
    return false;
  });
  return visits;
}

FSMStateData Node(std::vector<int> next, int weight = 1, int hpCondation = 9999) {
  return {.weight = weight, .HpCondation = hpCondation, .nextIndexArray = std::move(next)};
}

TEST(BossGraph, DrawsBySuccessorWeightWithinTheHitPoints) {
  TestEngine engine;
  struct Case {
    int hp;
    std::map<int, int> shares;  // in 400 draws
  };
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
  BossFSMData graph{.FSM = {Node({1, 2}), Node({}, 1, 2), Node({}, 0)}};
  EXPECT_EQ(graph.GetNextStateIndex(0, 5), 0);
  EXPECT_EQ(graph.GetNextStateIndex(0, 2), 1);
}

TEST(BossGraph, IsRefusedWithADeadEnd) {
  struct Case {
    std::vector<FSMStateData> nodes;
    const char* reason;  // empty for a sound graph
  };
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
      EXPECT_THAT(refusal.what(), testing::HasSubstr(reason));
      EXPECT_STRNE(reason, "");
    }
  }
}

TEST(Bosses, GoThroughTheirWholeGraphAndChangeItAsTheyWeaken) {
  for (const Boss& boss : kBosses) {
    SCOPED_TRACE(boss.placed);
    Arena arena(boss);
    TestLevel::PutHeroAt({1.5f, 6});
    std::map<int, int> visits = Walk(arena, 40);
    while (arena.Hp() > 3) arena.Wound();
    visits.merge(Walk(arena, 40));
    const auto& nodes = arena.Graph().FSM;
    for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
      ASSERT_TRUE(visits.contains(node)) << node;
      EXPECT_LE(visits[node], nodes[node].HpCondation) << node;
    }
  }
}

TEST(Bosses, DropApplesAndKillAHeroWhoStandsStill) {
  for (const Boss& boss : kBosses) {
    SCOPED_TRACE(boss.placed);
    Arena arena(boss);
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
    const std::vector<FSMStateData> nodes = Arena(boss).Graph().FSM;
    for (const FSMStateData& node : nodes) {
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

}  // namespace
}  // namespace quib
