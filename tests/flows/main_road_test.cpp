/*
 * Plays from the home screen through the story into the first levels, as a new player would.
 * ReadTheStory takes a fresh game to level 1, and the road tests go on from there by script or by
 * raw touches, while one test plays at random from the start. Restart then shows whether the saved
 * state loads again.
 */
#include <gmock/gmock.h>

#include "data/progress/level_manager.h"
#include "engine/host/input.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/panel.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using playtest::GameState;

// The wall takes a jump, and the star hangs in the way to the door.
constexpr char kCourse[] =
    "|          ###             \n"
    "|   H      ###     1   D   \n"
    "|##########################";

TestGameOptions Courses() { return {.sketches = {{1, kCourse}, {2, kCourse}, {3, kCourse}}}; }

// The page, and how many of its panels have appeared.
std::pair<int, int> StoryPlace() {
  const Ref<Panel> frame = playtest::FindWidget(WindowId::STORY, "Page0")->Parent();
  // The frame's controller picks the page and the page's own controller the last panel shown,
  // counted from 0: index 1 there means two panels, which gives {0, 2} on the first page.
  const int page = frame->FindController("ctrlState")->SelectedIndex();
  const Ref<Panel> panels = frame->FindChild("Page" + std::to_string(page)).As<Panel>();
  return {page, panels->FindController("ctrlState")->SelectedIndex() + 1};
}

void ReadTheStory(TestGame& game) {
  game.Run("tap HOME btnPlay");
  // A tap on a page still filling up shows its next panel; the three seconds let the page fill, so
  // that each tap turns it.
  for (int page = 0; page < 3; ++page) game.Run("wait 3 \n tap STORY BtnRight");
  game.Run("until GAME \n wait 1");
}

TEST(Story, ShowsItsPanelsByItselfAndLeavesThePagesToThePlayer) {
  TestGame game;
  game.Run("tap HOME btnPlay \n wait 1");
  EXPECT_EQ(StoryPlace(), std::pair(0, 2));
  game.Run("tap STORY BtnRight");
  EXPECT_EQ(StoryPlace(), std::pair(0, 3));
  game.Run("wait 5");
  EXPECT_EQ(StoryPlace(), std::pair(0, 4));
  game.Run("tap STORY BtnRight");
  EXPECT_EQ(StoryPlace(), std::pair(1, 1));
  game.Run("wait 3 \n tap STORY BtnLeft \n wait 2");
  EXPECT_EQ(StoryPlace(), std::pair(0, 4));
}

TEST(MainRoad, LeadsANewPlayerThroughTwoLevelsAndKeepsWhatWasWon) {
  TestGame game(Courses());
  const int gemsAtFirst = TestGame::Count(ItemType::GEM);
  ReadTheStory(game);
  EXPECT_EQ(GameState().At("levelId").AsInt(), 1);

  game.Run(R"(
    down right
    wait 2
    down jump
    wait 0.5
    up jump
    until FIRST_REWARD
    up right
    tap FIRST_REWARD btnClaim
    until COMPLETE
    closead
    tap COMPLETE btnNext
    until ENTER_LEVEL
    tap ENTER_LEVEL btnPlay2
    until GAME)");
  EXPECT_EQ(GameState().At("levelId").AsInt(), 2);
  EXPECT_GT(TestGame::Count(ItemType::GEM), gemsAtFirst);
  // Taken after level 1 has paid, so the comparison after the restart covers the reward too.
  const std::string items = GameState().At("items").ToJson();

  game.Restart();
  EXPECT_EQ(GameState().At("items").ToJson(), items);
  EXPECT_EQ(LevelManager::inst().GetWorldStarCount(0), 1);
  EXPECT_TRUE(LevelManager::inst().IsLevelUnlock(2));
  // Level 2 was entered but not won, so 3 stays locked.
  EXPECT_FALSE(LevelManager::inst().IsLevelUnlock(3));
  game.Run("tap HOME btnPlay \n closead \n until LOBBY");
}

TEST(MainRoad, TheFirstLevelIsWonWithTwoFingersAtOnce) {
  TestGame game(Courses());
  ReadTheStory(game);
  const auto touch = [](int finger, TouchPhase phase, std::string_view button) {
    const Vec2 place = playtest::CentreOf(*playtest::FindWidget(WindowId::GAME, button));
    Singleton<Input>().PostTouch({finger, phase, place});
  };

  touch(1, TouchPhase::Began, "btnRight");
  game.Wait(4);
  // Running alone must fail at the wall, or the win below would say nothing about the second
  // finger.
  ASSERT_FALSE(TestGame::Shows(WindowId::FIRST_REWARD)) << "the wall stopped nobody";
  // The first finger is not lifted, so the run goes on through the jump.
  touch(2, TouchPhase::Began, "btnJump");
  game.Wait(0.5);
  touch(2, TouchPhase::Ended, "btnJump");
  game.Run("until FIRST_REWARD");
}

TEST(MainRoad, SurvivesRandomPlay) {
  TestGame game(Courses());
  game.Run("monkey 240");
  EXPECT_THAT(game.events, testing::Contains(testing::HasSubstr("Level_Start")));
  game.Restart();
}

}  // namespace
}  // namespace quib
