/*
 * Brings up an ad over a level in three different ways and checks that the clock and the level's
 * objects stand still until it closes. Each case gets a fresh game, and its function must return
 * with the ad on screen.
 */
#include <functional>

#include "services/ads/ad_tool.h"
#include "tests/flows/level_flow.h"
#include "tests/support/pause_check.h"

namespace quib {
namespace {

std::string LevelTime() { return TestGame::Text(WindowId::GAME, "txtTime"); }

struct Case {
  const char* ad;
  std::function<void(LevelFlow&)> bring;
};

// Each way an ad comes up over a level being played or loaded: the seconds it covers are not the
// level's.
TEST(AnAdOverALevel, HoldsItsClockAndItsObjectsUntilItCloses) {
  const Case cases[] = {
      {"the restart's, shown as the level loads",
       [](LevelFlow& game) {
         // Pausing brings an ad of its own, which is closed first so that the one awaited below is
         // the restart's.
         game.Run("tap GAME btnPause \n closead \n tap PAUSE btnRestart");
         game.Run("tap ENTER_LEVEL btnPlay2 \n until LOADGAME");
         game.WaitUntil(&TestGame::ShowsAd, 30);
       }},
      {"the app's return", [](LevelFlow& game) { game.Run("suspend 1 \n wait 0.1"); }},
      {"a video",
       [](LevelFlow& game) {
         AdTool::inst().ShowVideo("test", {}, {});
         game.Wait(0.1);
       }},
  };
  for (const Case& c : cases) {
    LevelFlow game;
    game.UnlockAds();
    // Right stays held until the ad has closed, so the level has input to act on if it is not
    // stopped.
    game.Run("down right \n wait 1");
    c.bring(game);
    ASSERT_TRUE(TestGame::ShowsAd()) << c.ad;
    game.Wait(0.2);
    const std::string time = LevelTime();
    const std::vector<std::string> objects = LevelObjectLines();
    game.Wait(4);
    EXPECT_EQ(LevelTime(), time) << c.ad;
    // Compared inside EXPECT_TRUE so that a failure doesn't print both lists.
    EXPECT_TRUE(LevelObjectLines() == objects) << c.ad << ": the level's objects moved";

    // Only whole seconds are compared, so the level needs more than one second of play for the
    // number to drop.
    game.Run("closead \n up right \n wait 2.2");
    EXPECT_LT(std::stoi(LevelTime()), std::stoi(time)) << c.ad << ": the clock goes on after it";
  }
}

}  // namespace
}  // namespace quib
