/*
 * Plays levels with named keys and checks that they move the hero, throw, pause and close windows
 * as touches would. Scripts press and release keys by name, with waits between them; the system's
 * back key is posted straight to Input instead. Results are read from the hero's position, the
 * apple count and the windows shown. Loops over several keys share one level, so each round has to
 * leave the hero ready for the next.
 */
#include <fmt/format.h>

#include <regex>

#include "engine/core/files.h"
#include "engine/host/input.h"
#include "engine/widgets/widget.h"
#include "framework/save/quality.h"
#include "tests/flows/level_flow.h"
#include "tests/support/test_level.h"
#include "tools/routes/route.h"

namespace quib {
namespace {

Ref<Widget> Hud(std::string_view path) { return playtest::FindWidget(WindowId::GAME, path); }
// Asks whether a touch could get to the button, which a faded one fails although its widget can
// still be found.
bool Reachable(std::string_view path) { return playtest::IsWithinReach(*Hud(path)); }

// Level 1's route, with the keys a player would use: the arrows, and Up to jump.
TEST(Keyboard, PlaysLevelOneWithTheArrowsAndUpAsTheJump) {
  const auto route = engine::ReadFile(engine::TestSourcePath("routes/1.play"));
  ASSERT_TRUE(route);
  // The space before and the line break after tie the match to a word at the end of a line. The
  // check further down stops the test if any jump is left under its old name.
  std::string script = std::regex_replace(*route, std::regex(" jump\n"), " Up\n");
  script = std::regex_replace(script, std::regex(" right\n"), " Right\n");
  script = std::regex_replace(script, std::regex(" left\n"), " Left\n");
  ASSERT_EQ(script.find("jump"), std::string::npos);
  // An empty result means the route was played without a fault; otherwise the fault's text appears
  // in the failure message.
  EXPECT_EQ(routes::FaultOf(script).value_or(""), "");
}

// Down and up reach the game in one frame, before any physics step.
TEST(Keyboard, EveryJumpKeyJumpsHoweverShortItsPress) {
  LevelFlow game;
  for (const GameDefine::FrameRate rate : kEveryFrameRate) {
    Quality::Set(rate);
    for (const char* const key : {"Up", "W", "Space", "Z"}) {
      for (const char* const press : {"\n", "\n wait 0.001 \n"}) {
        // Lets the jump of the round before come to an end, so that the height read next is that
        // of the ground.
        game.Wait(1.5);
        const float ground = HeroData::This()->GetObject().Position().y;
        // The press text goes between down and up: a bare line break puts both in one frame, the
        // other form holds the key for a millisecond. A quarter of a second later the hero must be
        // more than 1 above the ground.
        game.Run(fmt::format("down {0} {1} up {0} \n wait 0.25", key, press));
        EXPECT_GT(HeroData::This()->GetObject().Position().y, ground + 1)
            << key << " at " << EnumName(rate) << (press[1] == 'w' ? ", 1 ms" : ", one frame");
      }
    }
  }
}

TEST(Keyboard, RunsWithTheArrowsOrADAndThrowsWithXOrJ) {
  LevelFlow game;
  for (const char* const key : {"Right", "D"}) {
    // The key is held for 0.5 seconds, and the 0.3 after its release let the hero stop before the
    // next key is tried.
    EXPECT_GT(game.Travel(fmt::format("down {0} \n wait 0.5 \n up {0} \n wait 0.3", key)), 1)
        << key;
  }
  for (const char* const key : {"Left", "A"}) {
    EXPECT_LT(game.Travel(fmt::format("down {0} \n wait 0.5 \n up {0} \n wait 0.3", key)), -1)
        << key;
  }
  for (const char* const key : {"X", "J"}) {
    const int apples = GameModel::inst().CurLevelApples();
    // The second's wait outlasts the cool down, so the next key's throw isn't swallowed by it.
    game.Run(fmt::format("down {0} \n up {0} \n wait 1", key));
    EXPECT_EQ(GameModel::inst().CurLevelApples(), apples - 1) << key;
  }
}

TEST(Keyboard, EscapeOrPPausesTheLevelAndContinuesIt) {
  LevelFlow game;
  for (const char* const key : {"Escape", "P"}) {
    game.Run(fmt::format("down {0} \n up {0} \n until PAUSE \n wait 0.5", key));
    EXPECT_FALSE(LevelFlow::Playing()) << key;
    // The same key now closes the menu it opened, and it must not bring up the question about
    // quitting.
    game.Run(fmt::format("down {0} \n up {0} \n wait 0.5", key));
    EXPECT_FALSE(TestGame::Shows(WindowId::PAUSE)) << key;
    EXPECT_TRUE(LevelFlow::Playing()) << key;
    EXPECT_FALSE(TestGame::Shows(WindowId::EXIT)) << key;
  }
}

// Over a window on the level, Escape takes its way out, as a tap on it would.
TEST(Keyboard, TheSystemsBackKeyAsksToQuitInALevelTooAndEscapeSaysNo) {
  LevelFlow game;
  // Back is a key apart from Escape: it asks to quit without opening the pause menu, and Escape
  // then answers no.
  Singleton<Input>().PostKey(Key::Back, true);
  Singleton<Input>().PostKey(Key::Back, false);
  game.Run("until EXIT");
  EXPECT_FALSE(TestGame::Shows(WindowId::PAUSE));
  game.Run("down Escape \n up Escape \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(WindowId::EXIT));
  EXPECT_FALSE(TestGame::Shows(WindowId::PAUSE));

  // Two windows are stacked, the star finder over the pause menu, so it takes two presses of
  // Escape to get back to play.
  game.Run(
      "down Escape \n up Escape \n until PAUSE \n tap PAUSE btnFindingStar \n until FINDING_STAR");
  game.Run("down Escape \n up Escape \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(WindowId::FINDING_STAR));
  EXPECT_TRUE(TestGame::Shows(WindowId::PAUSE)) << "one window at a time";
  game.Run("down Escape \n up Escape \n wait 0.5");
  EXPECT_TRUE(LevelFlow::Playing());

  // This shop is opened from play, with no menu beneath it, so one Escape resumes the level.
  game.Run(
      "tap GAME comGEM/btnAdd \n until EXCHANGE_ITEM \n wait 0.5 \n down Escape \n up Escape \n "
      "wait 0.5");
  EXPECT_FALSE(TestGame::Shows(WindowId::EXCHANGE_ITEM));
  EXPECT_FALSE(TestGame::Shows(WindowId::PAUSE));
  EXPECT_TRUE(LevelFlow::Playing());

  game.LoseLastLife();
  // Escape turns down the offer to revive, which leads on to the failure window, and from there
  // Escape leads to the lobby. An ad is closed on both ways.
  game.Run("until REVIVE \n down Escape \n up Escape \n wait 0.5 \n closead \n until FAILED");
  EXPECT_FALSE(TestGame::Shows(WindowId::REVIVE));
  game.Run("down Escape \n up Escape \n closead \n until LOBBY");
}

TEST(Keyboard, ThePadFadesWhileTheKeysDriveAndATouchBringsItBack) {
  LevelFlow game;
  const std::vector<std::string_view> pad = {"btnLeft", "btnRight", "btnJump", "btnAttack"};
  for (const std::string_view button : pad) EXPECT_TRUE(Reachable(button)) << button;

  // The key stays down during the checks, and 0.4 seconds are enough for the pad to fade.
  game.Run("down Right \n wait 0.4");
  for (const std::string_view button : pad) EXPECT_FALSE(Reachable(button)) << button;
  EXPECT_EQ(Hud("left_bottom")->alpha, 0);
  EXPECT_TRUE(Reachable("btnPause")) << "the HUD's other buttons stay";
  EXPECT_TRUE(Hud("txtCoin")->Showing());

  game.Run("up Right");
  playtest::TapAt(game.Driver(), {640, 300});
  game.Wait(0.4);
  for (const std::string_view button : pad) EXPECT_TRUE(Reachable(button)) << button;
  EXPECT_EQ(Hud("right_bottom")->alpha, 1);
}

}  // namespace
}  // namespace quib
