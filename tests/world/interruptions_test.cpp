#include <gtest/gtest.h>

#include "framework/core/core.h"
#include "tests/support/pause_check.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

// Each thing is caught in the middle of its motion by a pause, then by the hero's death, and then
// by leaving the level. Whatever is still under way must come to nothing, without an exception.
TEST(LevelWorld, StopsCleanlyInAPauseADeathOrLeavingInMidMotion) {
  struct Case {
    const char* sketch;
    Vec2 heroAt;  // tiles; (0, 0) leaves the hero where the sketch puts it
    float seconds;
  };
  const Case cases[] = {
      {"|    V\n|    V\n| H  V\n|######", {}, 0.5f},
      {"| H  S  \n|########", {4.5f, 3}, 0.5f},
      {"| H      \n|##vvvv###\n|#      ##\n|#########", {4, 3}, 1.3f},
      {"| H       \n|    ++   \n|          \n|##########", {4.5f, 3}, 0.9f},
      {"L = Lift dir=L rightrang=6\n|\n| H  LLL\n|##########", {5.5f, 2}, 1},
      {"|          \n| H  LLLLLLL \n|           \n|           \n|           \n|###########",
       {4, 5},
       1.5f},
      {"r = RollingPinwheel range=3\n|\n|\n|\n|\n|\n|        r\n|\n|\n|\n|#  H\n|##############",
       {11.5f, 7},
       0.8f},
      {"O = Boulder trigger=-6\n| H      O \n|##########", {4, 1}, 0.5f},
      {"| H \n|###\nat 1,1 FireBall interval=0.5", {}, 0.8f},
      {"|#####\n|  I  \n|     \n|     \n|     \n| H   \n|#####", {2.5f, 1}, 0.6f},
      {"f = Frog rest=0.2\n| H      f  \n|############", {}, 1.4f},
      {"p = Pig toLeft=0 toRight=0\n|#H      p    #\n|##############", {6, 1}, 1.5f},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.sketch);
    TestLevel level(tried.sketch);
    if (tried.heroAt != Vec2{}) TestLevel::PutHeroAt(tried.heroAt);
    level.Run(tried.seconds);
    Core::inst().Pause();
    level.Run(0.3f);
    Core::inst().Resume();
    level.RunFrames(2);
    MsgKillSomeOne::inst().Send(nullptr, TestLevel::HeroObject(), DeathType::monster, 1);
    level.Run(0.4f);
    EXPECT_EQ(TestLevel::Lives(), 4);
    level.Leave();
    level.Run(2);
  }
}

// Every platform, trap, projectile and monster that moves stands still through a pause, and goes on
// afterwards as if there had been none: the hero is not hurt by what a pause did.
TEST(LevelWorld, StandsStillInAPauseAndGoesOnAsIfThereHadBeenNone) {
  struct Case {
    const char* sketch;
    float seconds;  // before the pause
  };
  const Case cases[] = {
      // Platforms.
      {"L = Lift dir=L rightrang=6\n|\n| H  LLL\n|##########", 1},
      {"|          \n| H  LLLLLLL \n|           \n|           \n|           \n|###########", 1.5f},
      {"| H       \n|    ++   \n|          \n|##########", 0.9f},
      {"r = RollingPinwheel range=3\n|\n|\n|\n|\n|\n|        r\n|\n|\n|\n|#  H\n|######"
       "########",
       0.8f},
      {"w = BigPinwheel\n|\n|\n|\n|        w\n|\n|\n|\n| H\n|##############", 0.8f},
      {"b = RotatingBridge\n|\n|       b\n|       b\n| H\n|##############", 0.8f},
      // Traps and their shots.
      {"|    V\n|    V\n| H  V\n|######", 0.5f},
      {"| H      \n|##vvvv###\n|#      ##\n|#########", 1.3f},
      {"O = Boulder trigger=-6\n| H      O \n|##########", 0.5f},
      {"| H \n|###\nat 1,1 FireBall interval=0.5", 0.8f},
      {"|#####\n|  I  \n|     \n|     \n|     \n| H   \n|#####", 0.6f},
      {"|        m   \n|            \n| H          \n|############", 0.7f},
      {"|        f   \n|            \n| H          \n|############", 0.7f},
      {"| H     T     \n|##############", 2.5f},
      // Walkers, and the shots of those that throw.
      {"s = Snake\nn = GreenSnail\ne = Hedgehog\ni = Centipede\nk = Skull\n"
       "| H       s  n  e  i  k   #\n|##########################",
       0.7f},
      {"p = Pig toLeft=0 toRight=0\n|#H      p    #\n|##############", 1.5f},
      {"u = Mud\n| H         u         #\n|######################", 4.5f},
      {"u = Snowman\n| H         u         #\n|######################", 4},
      {"u = Boomerang\n| H         u         #\n|######################", 5.5f},
      {"u = Egg\n|           u\n|\n| H                  #\n|######################", 1},
      // Fliers, and what they drop.
      {"b = Bee\nf = FlySnail\n|\n|           b  f\n|\n|\n| H\n|####################", 0.7f},
      {"d = Bird\n|\n|        d\n|\n|\n|\n| H\n|####################", 3.5f},
      {"c = Cloud\n|\n|        c\n|\n|\n|\n| H\n|####################", 4},
      // Those that leap, hang or crawl.
      {"f = Frog rest=0.2\n| H      f  \n|############", 1.4f},
      {"z = Spider\n|##############\n|        z\n|\n|\n| H\n|##############", 0.9f},
      {"z = Cannon\n| H          z\n|##############", 3.5f},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.sketch);
    ExpectAPauseToChangeNothing([&](const Pause& pause) {
      TestLevel level(tried.sketch);
      level.Run(tried.seconds);
      pause(level);
      level.Run(1.5f);
      return LevelObjectLines();
    });
  }
}

// An ad stops play as a pause does.
TEST(LevelWorld, StandsStillWhileAnAdShows) {
  TestLevel level(
      "L = Lift dir=L rightrang=6\nO = Boulder trigger=-6\n|\n| H  LLL    O\n|#############");
  level.Run(1);
  const std::vector<std::string> before = LevelObjectLines();
  Message::Send(MsgType::ADS_WATCH_CHANGE, true);
  level.Run(2);
  EXPECT_EQ(LevelObjectLines(), before);
  Message::Send(MsgType::ADS_WATCH_CHANGE, false);
  level.Run(1);
  EXPECT_NE(LevelObjectLines(), before);
}

}  // namespace
}  // namespace quib
