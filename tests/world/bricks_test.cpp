/*
 * Strikes and lands on bricks in small levels drawn as text, and checks what they give, how they
 * look and whether they still carry the hero. Several tests draw one brick with UnderBrick, hit it
 * from below with Butt and come down on it with DropOntoBrick. These helpers share fixed
 * positions, so a brick moved in the sketch needs new numbers in the drop as well. Results are
 * read from what the level has logged, such as collected items and opened windows, or from the
 * brick itself.
 */
#include <gmock/gmock.h>

#include "data/running/game_model.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/core/core.h"
#include "level/controller/game_controller.h"
#include "level/items/item_collect.h"
#include "tests/support/test_level.h"
#include "world/bricks/trigger_block.h"

namespace quib {
namespace {

using enum ItemType;
using GameDefine::FrameRate;

// The bottom line of a sketch is row 0, so the brick lies in column 3, row 5, right above the
// hero, and its upper face is at height 6.
std::string UnderBrick(const std::string& brick) {
  return "X = " + brick +
         "\n"
         "|   X\n"
         "|\n"
         "|\n"
         "|\n"
         "|   H\n"
         "|########";
}

// The 1.2 seconds cover the jump, the hit and the fall back to the floor, so that calls can follow
// one another directly.
void Butt(TestLevel& level) {
  level.Tap(TestLevel::kJump);
  level.Run(1.2f);
}

// Starts three tiles above the upper face of a brick in column 3, row 5; a hero carried by it
// comes to rest at height 6.
void DropOntoBrick(TestLevel& level) {
  TestLevel::PutHeroAt({3.5f, 9});
  level.Run(1.5f);
}

// The name of the brick's child that holds its picture.
std::string Showing(const TriggerBlock& brick) {
  // The first active child wins, so "Image" is reported if both are active.
  for (const char* look : {"Image", "freeze_1(Clone)"}) {
    if (brick.GetObject().Child(look).Active()) return look;
  }
  return "nothing";
}

TEST(Brick, BreaksFromBelowOnlyAndLeavesItsNeighbours) {
  for (const auto rate : kEveryFrameRate) {
    TestLevel level(
        "|  BBB\n"
        "|\n"
        "|\n"
        "|\n"
        "|   H\n"
        "|########",
        {.rate = rate});
    // The landing comes first: a height of 6 shows that the middle brick withstood it before the
    // jump from below breaks it.
    DropOntoBrick(level);
    EXPECT_NEAR(TestLevel::HeroTile().y, 6, 0.1f);
    TestLevel::PutHeroAt({3.2f, 1.1f});
    level.Run(0.5f);
    level.Tap(TestLevel::kJump);
    const auto pieces = TestLevel::All<TriggerBlock>()[1]->GetObject().GetBelow<ParticleSystem>();
    EXPECT_TRUE(level.RunUntil([&] { return !pieces->Particles().empty(); }, 1));
    std::vector<bool> stands;
    for (const auto& brick : TestLevel::All<TriggerBlock>()) {
      stands.push_back(brick->collider2d->IsOn());
    }
    // The middle brick alone has lost its collider; the two beside it must still be on.
    EXPECT_THAT(stands, testing::ElementsAre(true, false, true));
    level.Leave();
  }
}

TEST(ItemBrick, GivesItsItemOnceAndStaysSolid) {
  struct Case {
    const char* inner;
    ItemType item;
    // True where the butt alone credits the item; false where it waits for the hero to touch it.
    bool collectsItself;
  };
  for (const auto rate : {FrameRate::Low, FrameRate::High}) {
    for (const auto [inner, item, collectsItself] : {
             Case{"coin", COIN, true},
             Case{"coin hidden=true", COIN, true},
             Case{"apple", BULLET, true},
             Case{"bag", BULLET_BAG, false},
             Case{"pig", PIG, false},
             Case{"star", STAR, false},
         }) {
      SCOPED_TRACE(inner);
      TestLevel level(UnderBrick(std::string("ItemBrick inner=") + inner), {.rate = rate});
      Butt(level);
      // The second butt must add nothing: the count stays at 1 for a coin and at 0 for a star
      // nobody has touched.
      Butt(level);
      EXPECT_EQ(level.Collected(item), collectsItself ? 1 : 0);
      EXPECT_EQ(Showing(TestLevel::First<TriggerBlock>()), "freeze_1(Clone)");
      DropOntoBrick(level);
      // Both kinds end at 1: landing picks up a waiting item, but does not credit again one that
      // collected itself.
      EXPECT_EQ(level.Collected(item), 1);
      EXPECT_NEAR(TestLevel::HeroTile().y, 6, 0.1f);
    }
  }
}

TEST(ItemBrick, HoldsAStarThatTheFinderKnowsBeforeItIsOut) {
  TestLevel level(UnderBrick("ItemBrick inner=star star=2"));
  level.Run(0.5f);
  // star=2 is entry 1 of starArray, which counts from 0, and it must be set before the brick is
  // hit.
  EXPECT_TRUE(TestLevel::Data().starArray[1]);
  Butt(level);
  DropOntoBrick(level);
  EXPECT_THAT(level.collected, testing::ElementsAre(ItemCollectInfo{STAR, 1, 1}));
}

TEST(ItemBrick, ItsCheckPointNotesWhereTheHeroTouchedIt) {
  TestLevel level(UnderBrick("ItemBrick inner=checkpoint"));
  Butt(level);
  // The butt only brings the checkpoint out. It is noted once the hero lands on it, and then the
  // item is gone.
  EXPECT_FALSE(GameController::GetSingleton().checkpoint);
  DropOntoBrick(level);
  EXPECT_TRUE(GameController::GetSingleton().checkpoint);
  EXPECT_TRUE(TestLevel::All<ItemBase>().empty());
}

TEST(Brick, AnAppleBreaksOrOpensItButNotAnAdBrick) {
  for (const auto& [brick, after] : {std::pair{"Brick", BlockState::Hit},
                                     {"ItemBrick", BlockState::Freeze},
                                     {"AdBrick", BlockState::Init}}) {
    TestLevel level(std::string("X = ") + brick + "\n| H   X\n|########");
    // One apple is enough for the single attack; the brick stands in the hero's own row, four
    // columns to the right.
    GameModel::inst().SetCurLevelApples(1);
    level.Tap(TestLevel::kAttack);
    level.Run(1.5f);
    EXPECT_EQ(TestLevel::First<TriggerBlock>().state, after) << brick;
    EXPECT_EQ(level.Collected(COIN), after == BlockState::Freeze ? 1 : 0) << brick;
  }
}

TEST(AdBrick, PaysItsCoinsThenOffersTheRouletteUntilTheRewardIsGiven) {
  for (const auto& [kind, coins] : {std::pair{"normal", 6}, {"boss", 0}}) {
    TestLevel level(UnderBrick(std::string("AdBrick kind=") + kind));
    // Counts over the whole level so far, so the expected numbers add up: 1, then 2, then still 2
    // after the last butt.
    const auto offers = [&] { return std::ranges::count(level.windows, "AD_BOSS_REWARD"); };
    for (int i = 0; i < coins; ++i) Butt(level);
    EXPECT_EQ(level.Collected(COIN), coins);
    EXPECT_EQ(offers(), 0);
    for (const int expected : {1, 2}) {
      Butt(level);
      EXPECT_EQ(offers(), expected);
      EXPECT_FALSE(Core::inst().IsPlayState());
      // The offer has stopped play, so play must resume before the next butt can move the hero.
      Core::inst().Resume();
      level.Run(1);
    }
    // From here on a butt must bring neither another offer nor another coin.
    TestLevel::First<TriggerBlock>().OnBlockBreak();
    Butt(level);
    EXPECT_EQ(offers(), 2);
    EXPECT_EQ(level.Collected(COIN), coins);
  }
}

TEST(Brick, AHeadButtHurtsOnlyWhatStandsOnTop) {
  struct Victim : Component, IHitPoints {};
  TestLevel level(UnderBrick("ItemBrick"));
  const Vec2 top = TestLevel::First<TriggerBlock>().collider2d->Bounds().Centre() + kUp * 0.64f;
  // The boxes are 0.6 wide. Shifted by 0.4, one reaches from 0.1 to 0.7 right of the brick's
  // centre and still counts as on top; shifted by 1.5, it starts at 1.2 and must be spared.
  for (const auto& [name, aside] :
       {std::pair{"on top", 0.0f}, {"half over", 0.4f}, {"off", 1.5f}}) {
    Object& victim =
        TestLevel::Make(R"({"layer": "Monster", "components": {"BoxCollider": {"size": 0.6}}})");
    victim.name = name;
    victim.SetPosition(top + kRight * aside);
    victim.Add<Victim>();
  }
  std::vector<std::string> hurt;
  const auto note = [&](const MsgKillSomeOne& kill) { hurt.push_back(kill.m_defender->name); };
  // Listens before the butt, since the kills are sent while it runs. Their order is left open by
  // the expectation below.
  Message::AddListener(MsgType::KILL_SOMEONE, {&level, note});
  Butt(level);
  EXPECT_THAT(hurt, testing::UnorderedElementsAre("on top", "half over"));
}

}  // namespace
}  // namespace quib
