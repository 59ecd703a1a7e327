/*
 * Drives the map window with scripted taps and waits from the lobby, then checks which world the
 * level manager recorded and which windows are up.
 */
#include <gmock/gmock.h>

#include "data/progress/level_manager.h"
#include "engine/widgets/widget.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

using playtest::FindWidget;

// The beginner world is done, so Greenfield is open and the others are not.
class WorldChooser : public testing::Test {
 protected:
  WorldChooser() {
    TestGame::CompleteLevelsUpTo(5);
    game_.GoToLobby();
    game_.Run("tap LOBBY btnMap \n until SELECT_WORLD");
  }

  TestGame game_;
};

TEST_F(WorldChooser, CountsStarsOnlyInOpenWorldsAndRefusesTheOthers) {
  EXPECT_EQ(TestGame::Text(WindowId::SELECT_WORLD, "world0/comStar/txtCount"), "00/15");
  EXPECT_FALSE(FindWidget(WindowId::SELECT_WORLD, "world2/comStar")->visible);

  // The refusal shows as a tip; the two further seconds prove that the window stays and the chosen
  // world is still 0.
  game_.Run("tap SELECT_WORLD world2 \n until TIPS \n wait 2");
  EXPECT_TRUE(playtest::IsUp(WindowId::SELECT_WORLD));
  EXPECT_EQ(LevelManager::inst().m_lastSelectWorld, 0);
}

TEST_F(WorldChooser, EntersTheFirstWorldTappedAndIgnoresTapsMeanwhile) {
  game_.Run("tap SELECT_WORLD world1 \n tap SELECT_WORLD world0 \n until LOBBY \n wait 2");
  EXPECT_EQ(LevelManager::inst().m_lastSelectWorld, 1);
  EXPECT_FALSE(TestGame::Shows(WindowId::ENTER_LEVEL));
}

TEST_F(WorldChooser, PointsAtTheNewestWorldAfterFiveIdleSeconds) {
  // The key press at 3 seconds restarts the count, so 4.8 seconds later, 7.8 in all, there is
  // still no hint. The 0.5 allowed below passes the five-second mark, at 5.3.
  game_.Run("wait 3 \n down jump \n up jump \n wait 4.8");
  EXPECT_FALSE(TestGame::Shows(WindowId::HINT_GUIDE));
  game_.Run("until HINT_GUIDE 0.5 \n tap SELECT_WORLD world1 \n until LOBBY");
  EXPECT_FALSE(TestGame::Shows(WindowId::HINT_GUIDE));
}

}  // namespace
}  // namespace quib
