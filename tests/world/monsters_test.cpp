/*
 * Puts monsters into small levels and checks how they move, hurt, die and shoot. Pen builds a
 * TestLevel from one placement for the letter m plus a map, keeps a reference to the first monster
 * found, and adds blows and measurements. Tests let simulated time run, then read the monster's
 * state, its tile or the log of hits on the hero. The reference turns null once the monster is
 * destroyed, so helpers that go through it need one that still exists. Positions are in tiles or
 * in world units, 0.64 units to a tile.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/core/core.h"
#include "level/objects/map_item_loader.h"
#include "tests/support/test_level.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/modules/walking.h"
#include "world/monsters/monster_brain.h"
#include "world/monsters/monster_state_controller.h"
#include "world/monsters/projectiles/rock.h"

namespace quib {
namespace {

using State = MonsterState;
using Rate = GameDefine::FrameRate;

// The monster starts in column 10 and the hero in column 2, on a floor whose top is at y 1,
// between walls in columns 0 and 19. The expected positions in many tests count from these.
constexpr char kYard[] =
    "|#                  #\n"
    "|# H       m        #\n"
    "|####################";
constexpr char kSky[] =
    "|       m\n"
    "|\n|\n|\n"
    "|#   H              #\n"
    "|####################";

// A level around the monster `m`, at the default frame rate.
struct Pen : TestLevel {
  // The base builds the whole scene before monster is initialised, so First can already find it.
  // The map follows the placement line and may therefore begin with further definitions, as the
  // one with an extra Cactus does.
  explicit Pen(std::string_view placed, std::string_view map = kYard, Rate rate = Rate::Low)
      : TestLevel(fmt::format("m = {}\n{}", placed, map), {.rate = rate, .lives = 50}),
        monster(First<MonsterStateController>()) {}

  Vec2 Tile() const { return TileOf(monster->GetObject()); }
  // A dead monster may be inactive before it is destroyed, so both count. The null test comes
  // first because a destroyed one has no object to ask.
  bool Gone() const { return !monster || !monster->GetObject().Active(); }
  bool Reaches(State state, float seconds = 6) {
    return RunUntil([&] { return monster->monsterState() == state; }, seconds);
  }
  int Hp() const { return monster->GetObject().Require<MonsterBuff_Hp>().getCurHp(); }
  Rect Box() const { return monster->GetObject().Require<Collider>().Bounds(); }

  // The tiles that the monster's origin covers in that time.
  Rect Roam(float seconds) {
    Vec2 low = Tile();
    Vec2 high = low;
    RunUntil(
        [&] {
          low = {std::min(low.x, Tile().x), std::min(low.y, Tile().y)};
          high = {std::max(high.x, Tile().x), std::max(high.y, Tile().y)};
          // Never satisfied, so that the full time is run and sampled.
          return false;
        },
        seconds);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Drops the hero on its top, and takes the hero away after the bounce.
  void Stomp() {
    const Vec2 home = HeroTile();
    HeroObject().SetPosition({monster->GetObject().Position().x, Box().Max().y + 0.15f});
    Movement().rig->velocity = {0, -5};
    Run(0.16f);
    PutHeroAt(home);
    Run(0.08f);
  }

  void HitWithApple() {
    // The apple starts 0.5 units left of the monster's box and 0.35 above its underside, so the
    // blow comes from the left, whichever way the monster faces.
    InstantiateAt(*RequireAsset<ObjectTemplate>("Actors/HeroBullet"),
                  Box().Min() + Vec2{-0.5f, 0.35f});
    Run(0.3f);
  }

  // Null while there is none anywhere in the scene.
  static Ref<Object> Spawned(std::string_view name) {
    return Object::Find(fmt::format("{}(Clone)", name));
  }

  Ref<MonsterStateController> monster;
};

struct Kind {
  const char* placed;
  int stomps;  // 0 for a spiny one
  int apples;
};

// Throwers are kept from throwing, and what moves fast is slowed, so that every blow lands.
constexpr Kind kKinds[] = {
    {"Snake", 1, 1},
    {"Hedgehog", 0, 1},
    {"Pig", 1, 1},
    {"Cactus", 0, 3},
    {"Centipede", 0, 2},
    {"Skull", 2, 2},
    {"Egg", 1, 1},
    {"Mud every=99", 1, 1},
    {"Snowman every=99", 1, 1},
    {"Bee seconds=9", 1, 1},
    {"Boomerang every=99", 1, 1},
    {"Bird every=99 seconds=9", 1, 1},
    {"Slime", 0, 1},
    {"Fish rest=99", 0, 1},
    {"Cloud every=99", 1, 1},
    {"Spider rest=99", 0, 1},
    {"Frog rest=99", 1, 1},
};

TEST(Monsters, SoftOnesDieUnderStompsAndSpinyOnesHurt) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.placed);
    Pen pen(kind.placed);
    pen.Run(1);
    // A spiny one is stomped once as well: max(0, 1) gives one round, after which the monster must
    // still be there and the hero must have been hit.
    for (int stomp = 0; stomp < std::max(kind.stomps, 1); ++stomp) {
      EXPECT_FALSE(pen.monster->IsDead());
      pen.Stomp();
    }
    pen.Run(0.6f);
    EXPECT_EQ(pen.Gone(), kind.stomps > 0);
    EXPECT_EQ(pen.hits.empty(), kind.stomps > 0);
  }
}

// Straight up from the keys, while it crawls closer: it is under the hero on the way down.
TEST(Monsters, ASnakeIsStompedByAJumpThatMeetsIt) {
  for (const Rate rate : kEveryFrameRate) {
    Pen pen("Snake toLeft=0 toRight=0", kYard, rate);
    // Limits of 0 on both sides do not pin the snake: it starts 8 tiles from the hero and has to
    // crawl until less than 1.3 remain.
    ASSERT_TRUE(pen.RunUntil([&] { return pen.Tile().x - Pen::HeroTile().x < 1.3f; }, 6));
    pen.Tap(Pen::kJump);
    pen.Run(1.5f);
    EXPECT_TRUE(pen.Gone()) << EnumName(rate);
    EXPECT_TRUE(pen.hits.empty()) << EnumName(rate);
  }
}

TEST(Monsters, HurtAHeroWhoRunsIntoThemAndDieOfApples) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.placed);
    Pen pen(kind.placed);
    pen.Run(0.8f);
    Pen::Down(Pen::kRight);
    EXPECT_TRUE(pen.RunUntil([&] { return !pen.hits.empty(); }, 3));
    Pen::Up(Pen::kRight);
    Pen::PutHeroAt({2, 1});
    for (int apple = 0; apple < kind.apples; ++apple) {
      EXPECT_FALSE(pen.monster->IsDead());
      pen.HitWithApple();
    }
    pen.Run(0.6f);
    EXPECT_TRUE(pen.Gone());
  }
}

TEST(Monsters, TakeEachKindOfKillTheirOwnWay) {
  struct Case {
    DeathType type;
    int hpLeft;
    float angle;
  };
  // The Cactus starts with 3 hit points. A kill by trap or fall takes them all although the
  // message carries 1, one by the hero takes a single point and leaves 2, and the other two kinds
  // take none.
  for (const auto [type, hpLeft, angle] :
       {Case{DeathType::trap, 0, 180}, Case{DeathType::fall, 0, 0}, Case{DeathType::hero, 2, 0},
        Case{DeathType::monster, 3, 0}, Case{DeathType::timeOut, 3, 0}}) {
    Pen pen("Cactus");
    MsgKillSomeOne::inst().Send(nullptr, pen.monster->GetObject(), type, 1);
    pen.Run(0.7f);
    // Hit points and angle are read even from a monster that is gone, so 0.7 s must be long enough
    // to deactivate it but too short to destroy it.
    EXPECT_EQ(pen.Hp(), hpLeft);
    EXPECT_EQ(pen.Gone(), hpLeft == 0);
    EXPECT_NEAR(std::abs(pen.monster->GetObject().LocalAngle()), angle, 1);
  }
}

TEST(Monsters, CoverTheGroundThatTheirPlacementGives) {
  struct Case {
    const char* placed;
    Rect tiles;
  };
  for (const auto& [placed, tiles] : {
           // The start is (10.5, 1): 10.5 - 1 = 9.5 is the left end and 10.5 + 3 = 13.5 the right,
           // 4 tiles apart. In the next case toRight=30 is never used up, as the wall in column 19
           // turns the snake with its origin near 18.
           Case{"Snake speed=3 toLeft=1 toRight=3", {9.5f, 1, 4, 0}},
           Case{"Snake speed=4 facing=right toLeft=2 toRight=30", {8.5f, 1, 9.5f, 0}},
           Case{"Bee dir=right range=3", {10.5f, 1, 3, 0}},
           Case{"FlySnail", {10.5f, 1, 0, 3}},
           Case{"Fish", {10.5f, 1.5f, 0, 4}},
           Case{"Spider range=2 offset=0,3", {10.5f, 1.9f, 0, 2}},
           Case{"Frog", {10.5f, 1, 2, 2}},
       }) {
    SCOPED_TRACE(placed);
    Pen pen(placed);
    const Rect roamed = pen.Roam(7);
    EXPECT_LT(Distance(roamed.Min(), tiles.Min()), 0.3f) << roamed.x << " " << roamed.y;
    EXPECT_LT(Distance(roamed.Max(), tiles.Max()), 0.3f) << roamed.width << " " << roamed.height;
  }
}

TEST(Monsters, FliersLookWhereTheyGo) {
  for (const char* placed : {"Bee", "Bee dir=right", "Fish rest=0"}) {
    Pen pen(placed);
    pen.Run(0.4f);
    for (int pass = 0; pass < 3; ++pass) {
      const Vec2 before = pen.Tile();
      pen.RunFrames(1);
      // The object's own x axis, in world terms, must point along the step of one frame. The
      // comparison is strict, so a sample taken at a standstill would fail too, and the waits have
      // to miss the turning points.
      EXPECT_GT(Dot(pen.Tile() - before, pen.monster->GetObject().World().xAxis), 0) << placed;
      pen.Run(placed[0] == 'B' ? 2 : 0.9f);
    }
  }
}

TEST(Monsters, SleepUntilSeenAndStandStillInAPause) {
  Pen pen("GreenSnail",
          "| H                                      m\n"
          "|##############################################");
  EXPECT_LT(pen.Roam(1).width, 0.01f);
  Pen::PutHeroAt({34, 1});
  EXPECT_TRUE(pen.Reaches(State::Move));
  Core::inst().Pause();
  EXPECT_LT(pen.Roam(1).width, 0.01f);
  Core::inst().Resume();
  EXPECT_GT(pen.Roam(1).width, 0.5f);
}

TEST(Monsters, AndTheirRocksEndInAPit) {
  Pen pen("Mud toLeft=0 toRight=0 speed=2 every=3",
          "| H         m\n"
          "|###       ######");
  Pen::PutHeroAt({6, 1});
  Pen::Movement().SetIsActive(false);
  pen.monster->MonsterMove()->speed = 0;
  ASSERT_TRUE(pen.Reaches(State::Shoot));
  pen.Run(0.3f);
  const Ref<Object> rock = Pen::Spawned("Rock");
  ASSERT_TRUE(rock);
  Pen::PutHeroAt({1, 1});
  // Speed 0 kept the Mud on its ledge for the throw. With its speed back it walks off the edge,
  // and both it and the rock must be gone within 4 s.
  pen.monster->MonsterMove()->speed = 2;
  EXPECT_TRUE(pen.RunUntil([&] { return !rock && pen.Gone(); }, 4));
}

TEST(Monsters, APigChargesUntilAWallStunsIt) {
  Pen pen("Pig toLeft=0 toRight=0");
  ASSERT_TRUE(pen.Reaches(State::Rush));
  Pen::PutHeroAt({17, 1});
  ASSERT_TRUE(pen.Reaches(State::Rushing, 1));
  EXPECT_GT(pen.Roam(0.5f).width, 2);
  ASSERT_TRUE(pen.Reaches(State::Stun));
  // Together the two checks bracket the stun: no move in the first 1.8 s, then one by 2.2 s.
  EXPECT_FALSE(pen.Reaches(State::Move, 1.8f));
  EXPECT_TRUE(pen.Reaches(State::Move, 0.4f));
}

TEST(Monsters, WoundedOnesStillTurnAtALowWall) {
  for (const char* kind : {"Cactus", "Skull"}) {
    Pen pen(fmt::format("{} speed=2 facing=right toRight=20", kind),
            "| H       m    #\n"
            "|####################");
    pen.HitWithApple();
    pen.Run(0.3f);
    const auto move = pen.monster->MonsterMove();
    EXPECT_EQ(move->direction(), 1) << kind;
    EXPECT_TRUE(pen.RunUntil([&] { return move->direction() < 0; }, 3)) << kind;
    const bool isSkull = kind[0] == 'S';
    // This speed is in units: 2 tiles a second are 2 * 0.64 = 1.28, which the Cactus keeps, while
    // a wounded Skull goes half as fast again, 1.92.
    EXPECT_NEAR(std::abs(move->speed), isSkull ? 1.92f : 1.28f, 0.01f);
    EXPECT_NEAR(pen.Tile().y, isSkull ? 1 : 0.06f, 0.1f);
  }
}

TEST(Monsters, ASlimeCrawlsRightRoundABlock) {
  for (const char* placed : {"Slime", "Slime facing=right"}) {
    Pen pen(placed,
            "|        m\n"
            "|       ###\n"
            "|       ###\n"
            "|\n|\n"
            "| H\n"
            "|####################");
    const Rect roamed = pen.Roam(16);
    // The block fills columns 7 to 9 and rows 4 and 5, so its outline runs from (7, 4) to (10, 6),
    // and the slime's origin must reach all four sides.
    EXPECT_LT(Distance(roamed.Min(), {7, 4}), 0.2f) << placed;
    EXPECT_LT(Distance(roamed.Max(), {10, 6}), 0.2f) << placed;
  }
}

TEST(Snails, AKickedShellMowsDownMonstersAndComesBackForTheHero) {
  for (const Rate rate : kEveryFrameRate) {
    Pen pen("GreenSnail",
            "x = Cactus toLeft=1 toRight=1\n"
            "|# H    m        x   #\n"
            "|#####################",
            rate);
    pen.Stomp();
    EXPECT_LT(pen.Roam(0.5f).width, 0.05f);
    // Running on behind the shell is safe.
    pen.Hold(Pen::kRight, 1.2f);
    EXPECT_EQ(pen.monster->monsterState(), State::BulletRolling);
    EXPECT_TRUE(pen.hits.empty());
    EXPECT_TRUE(pen.RunUntil([&] { return !pen.hits.empty(); }, 6));
    // Both this index and First in Pen rely on the snail being listed before the Cactus.
    EXPECT_TRUE(Pen::All<MonsterStateController>().at(1)->IsDead());
  }
}

TEST(Snails, StompsStartAndStopAShellAndAnAppleEndsIt) {
  Pen pen("BlueSnail");
  for (const State state : {State::Stun, State::BulletRolling, State::Stun}) {
    pen.Stomp();
    EXPECT_EQ(pen.monster->monsterState(), state);
  }
  EXPECT_TRUE(pen.hits.empty());
  pen.HitWithApple();
  EXPECT_FALSE(pen.monster);
}

TEST(Snails, AFlyingOneLosesItsWingsAndWalksOn) {
  Pen pen("FlySnail seconds=9");
  pen.Stomp();
  ASSERT_FALSE(pen.monster);
  // Losing the wings replaces the monster by a new one, so the old reference is null and the
  // walking snail has to be looked up afresh.
  pen.monster = Pen::First<MonsterStateController>();
  pen.Run(1);
  EXPECT_EQ(pen.monster->monsterState(), State::Move);
  EXPECT_NEAR(pen.Tile().y, 1, 0.1f);
  EXPECT_TRUE(pen.hits.empty());
}

struct Thrower {
  const char* placed;
  const char* map;
  const char* shot;
};

constexpr Thrower kThrowers[] = {
    {"Mud", kYard, "Rock"},       {"Snowman", kYard, "Snowball"},
    {"Cloud", kSky, "Hailstone"}, {"Boomerang", kYard, "ThrownBoomerang"},
    {"Bird", kSky, "Egg"},        {"Cannon", kYard, "CannonballLeft"},
};

TEST(Throwers, HitAHeroWhoStandsStill) {
  for (const auto& [placed, map, shot] : kThrowers) {
    SCOPED_TRACE(placed);
    Pen pen(placed, map);
    Pen::PutHeroAt({5, 1});
    EXPECT_TRUE(pen.RunUntil([&] { return bool{Pen::Spawned(shot)}; }, 5));
    EXPECT_TRUE(pen.RunUntil([&] { return !pen.hits.empty(); }, 5));
  }
}

TEST(Throwers, SurviveAPauseTheirDeathAndLeavingInMidAttack) {
  for (const auto& [placed, map, shot] : kThrowers) {
    for (const float seconds : {0.2f, 1.8f}) {
      Pen pen(placed, map);
      Pen::PutHeroAt({5, 1});
      ASSERT_TRUE(pen.RunUntil([&] { return bool{Pen::Spawned(shot)}; }, 5)) << placed;
      pen.Run(seconds);
      Core::inst().Pause();
      pen.Run(0.2f);
      Core::inst().Resume();
      MsgKillSomeOne::inst().Send(nullptr, pen.monster->GetObject(), DeathType::trap, 1);
      pen.Run(0.2f);
      pen.Leave();
      pen.Run(2);
      EXPECT_FALSE(Pen::Spawned(shot)) << placed;
    }
  }
}

TEST(Throwers, CannotBeStompedWhileHoldingARockWhichBreaksOnTheGround) {
  Pen pen("Mud");
  Pen::PutHeroAt({5, 1});
  const auto& contact = pen.monster->GetObject().Require<MonsterBuff_Die>();
  ASSERT_TRUE(pen.Reaches(State::Aim));
  EXPECT_FALSE(contact.willBeKilledByStamping);
  const Ref<BulletRock> rock = Pen::First<BulletRock>();
  ASSERT_TRUE(pen.RunUntil([&] { return rock->isFlying(); }, 1.3f));
  EXPECT_TRUE(contact.willBeKilledByStamping);
  Pen::PutHeroAt({17, 1});
  EXPECT_TRUE(pen.RunUntil([&] { return !rock; }, 2));
  EXPECT_TRUE(pen.hits.empty());
}

TEST(Throwers, CatchABoomerangThatMissed) {
  Pen pen("Boomerang");
  Pen::PutHeroAt({5, 1});
  ASSERT_TRUE(pen.Reaches(State::Shoot));
  pen.Run(0.3f);
  Pen::PutHeroAt({14, 1});
  EXPECT_TRUE(pen.Reaches(State::ShootEnd, 3.2f));
  EXPECT_FALSE(Pen::Spawned("ThrownBoomerang"));
}

TEST(Throwers, ACannonCarriesTheHeroAndItsBallBurstsAtAWall) {
  Pen pen("Cannon facing=right every=2");
  Pen::PutHeroAt({10.5f, 2.2f});
  ASSERT_TRUE(pen.RunUntil([] { return bool{Pen::Spawned("Cannonball")}; }));
  const Ref<Object> ball = Pen::Spawned("Cannonball");
  // The ball is only inactive after it bursts, so its last position can still be read: about 0.7
  // tiles short of the wall at 19.
  EXPECT_TRUE(pen.RunUntil([&] { return !ball->Active(); }, 3));
  EXPECT_NEAR(Pen::TileOf(*ball).x, 18.3f, 0.3f);
  EXPECT_NEAR(Pen::HeroTile().y, 2, 0.1f);
  EXPECT_TRUE(pen.hits.empty());
}

TEST(Throwers, ABirdLaysNoMoreThanItsEggs) {
  Pen pen("Bird every=0.5 eggs=2 range=1", kSky);
  std::set<std::int64_t> eggs;
  pen.RunUntil(
      [&] {
        if (const auto egg = Pen::Spawned("Egg")) {
          // Removing an egg at once lets the next one be found, and the set of ids keeps an egg
          // seen in two frames from counting twice. At 0.5 s apart, 3 s would have room for about
          // six.
          eggs.insert(egg->Id());
          egg->Destroy();
        }
        return false;
      },
      3);
  EXPECT_EQ(eggs.size(), 2U);
}

TEST(MonsterBrain, CanBeSwappedForABowTieThatNamesAnimations) {
  Pen pen("Snake");
  Object& snake = pen.monster->GetObject();
  MonsterBrain brain;
  ReadField(brain, Value::Parse(R"({"monsterBuffType": ["MonsterBuff_Animation"], "data": {
      "Animation": {"moveRangeRight": 1.28, "moveRangeTop": 0.64, "animTime": 2, "animType": "Loop",
                    "animEvent": [{"time": 1, "stringParameter": "idle"}]}}})"),
            nullptr);
  // The old brain is unloaded before the new one is set up. With the body out of the simulation,
  // the animation alone moves the snake.
  snake.Require<BrainDrive>().brain->Unload(snake, &brain);
  snake.Require<Body>().SetSimulated(false);
  brain.Init(snake);
  pen.Run(0.8f);
  EXPECT_FALSE(pen.monster->MonsterMove());
  EXPECT_EQ(pen.Hp(), 1);
  // The event at time 1 switches the animation: 0.8 s in it is still walk, and at 0.8 + 0.4 = 1.2
  // s it is idle.
  EXPECT_EQ(snake.GetBelow<Skeleton>()->Current(), "walk");
  pen.Run(0.4f);
  EXPECT_EQ(snake.GetBelow<Skeleton>()->Current(), "idle");
  const Rect roamed = pen.Roam(2);
  // The 2 s of roaming are one whole loop, which spans 1.28 / 0.64 = 2 tiles across and 0.64 /
  // 0.64 = 1 tile up.
  EXPECT_NEAR(roamed.width, 2, 0.05f);
  EXPECT_NEAR(roamed.height, 1, 0.05f);
}

TEST(MapItemLoader, MakesWhatItsTypeNamesSnailsIncluded) {
  TestLevel level("| H\n|##########");
  for (const auto [type, snail] : {std::pair{"GreenSnail", MonsterType::GreenSnail},
                                   {"BlueSnail", MonsterType::BlueSnail},
                                   {"FireMace", MonsterType::None}}) {
    SCOPED_TRACE(type);
    const Object& spot = TestEngine::Make(
        fmt::format(
            R"({{"position": [3, 2], "components": {{"MapItemLoader": {{"type": "{}"}}}}}})", type),
        &TestLevel::Map());
    level.RunFrames(1);
    ASSERT_EQ(spot.ChildCount(), 1);
    EXPECT_EQ(spot.ChildAt(0).Position(), spot.Position());
    const auto monster = spot.ChildAt(0).Get<MonsterStateController>();
    // A FireMace has no state controller, so the lookup gives null and None stands in for it.
    EXPECT_EQ(monster ? monster->monsterType : MonsterType::None, snail);
  }
}

}  // namespace
}  // namespace quib
