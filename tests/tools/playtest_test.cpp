/*
 * Plays the real game from short scripts and checks what the engine did. A Playtest turns each
 * line of a script into keys, taps, waits or window checks, runs the engine's frames for them, and
 * throws Failure with a reason when a line can't be carried out. Tests mix Run with WaitUntil and
 * RunFrame, then look at engine singletons such as Input and Stage, or at the lines handed to
 * print. The last two tests turn to the data folder, which one game at a time may hold.
 */
#include "tools/playtest/playtest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "engine/host/folders.h"
#include "engine/host/input.h"
#include "engine/scene/object.h"
#include "engine/widgets/stage.h"
#include "outside/local/house_ads.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Playtest, RunsKeysAndTimeThroughTheEngine) {
  Playtest game;
  std::string pauses;
  // The listener adds "out " when the game is paused and "in" when it comes back, so one
  // suspension spells "out in" and a second or a reversed call would show.
  Engine::Current().onPause.Add({&game, [&](bool paused) { pauses += paused ? "out " : "in"; }});
  const double start = game.Clock().Now();
  game.Run("down right  # a comment\n\nwait 0.2\nsuspend 3600");
  EXPECT_TRUE(Singleton<Input>().KeyHeld(Key::Right));
  EXPECT_EQ(pauses, "out in");
  // The clock counts the wait and the suspension, 0.2 + 3600 s, while the engine's own time moves
  // by the 0.2 s alone: a suspended game doesn't advance.
  EXPECT_NEAR(game.Clock().Now() - start, 3600.2, 0.02);
  EXPECT_NEAR(Time().now, 0.2, 0.02);

  game.Run("shot " + game.DataFolder() + "/frame.png");
  EXPECT_THAT(ReadFile(game.DataFolder() + "/frame.png").value_or(""), HasSubstr("PNG"));
}

TEST(Playtest, WatchesAnAdAndClosesIt) {
  Playtest game;
  // No ad is up yet, so closead has to pass here without a Failure.
  game.Run("closead\nwait 5");
  auto& ads = Singleton<outside::HouseAds>();
  ads.Start([] {});
  ads.Load(outside::AdFormat::Rewarded, "unit");
  // An ad needn't be ready straight after Load, so the game runs on until it is, and Show comes
  // only then.
  game.WaitUntil([&] { return ads.IsReady(outside::AdFormat::Rewarded, "unit", ""); }, 5, "an ad");
  ads.Show(outside::AdFormat::Rewarded, "unit", "");
  game.RunFrame();
  // Stops the test if no card came up, since the check after closead would then pass without
  // anything having been closed.
  ASSERT_TRUE(ads.Card());
  game.Run("closead");
  EXPECT_FALSE(ads.Card());
}

TEST(Playtest, TapsNothingThatIsCovered) {
  Playtest game;
  // Pressing and releasing back on HOME brings up EXIT, which lies over btnPlay.
  game.Run("until HOME \n down back \n up back \n until EXIT");
  // The same tap fails while EXIT is in front and works below, once btnNo has put EXIT away.
  EXPECT_THROW(game.Run("tap HOME btnPlay"), Failure);
  game.Run("tap EXIT btnNo \n tap HOME btnPlay \n until STORY");
}

TEST(Playtest, TheMonkeyFailsOnAScreenWithoutAButtonForTwoMinutes) {
  Playtest game;
  game.Run("until HOME \n monkey 20");
  // With the root hidden no button can be reached, though the windows are still open.
  Singleton<Stage>().Root().visible = false;
  const double hidden = Time().unscaledNow;
  EXPECT_THAT([&] { game.Run("monkey 200"); },
              ThrowsMessage<Failure>(HasSubstr("no button has been within reach for 120 s")));
  // The script asks for 200 s, but the monkey must give up after 120 s without a button, so less
  // than 122 s may have gone by.
  EXPECT_LT(Time().unscaledNow - hidden, 122);
}

TEST(Playtest, PrintsTheStateAsOneLineOfJson) {
  std::string printed;
  // Each line replaces the one before, so the check below sees the last line printed.
  Playtest game({.print = [&](const std::string& line) { printed = line; }});
  game.Run("until HOME \n state");
  // MatchesRegex has to match the whole text, so the order of the keys counts too; only the items
  // and the part after them are left open by ".*".
  EXPECT_THAT(printed,
              testing::MatchesRegex(R"(\{"scene":"Main","windows":\["HOME"\],)"
                                    R"("items":\{.*"12":30.*\},.*"hero":null,"playing":true,)"
                                    R"("objects":\[\],"digest":"[0-9a-f]{16}"\})"));
}

TEST(Playtest, TheSameSeedAndInputGiveTheSameGameTwice) {
  const auto play = [] {
    std::string printed;
    // The game ends with this call, so the second play starts one of its own instead of going on
    // with the first.
    Playtest game({.seed = 7, .print = [&](const std::string& line) { printed += line + "\n"; }});
    game.Run("level 1 \n down right \n wait 1.5 \n down jump \n wait 0.4 \n up jump \n state");
    game.Run("monkey 15 \n state");
    return printed;
  };
  const std::string first = play();
  // Makes sure that a level with a hero was really played; two plays that both went nowhere would
  // also be equal.
  EXPECT_THAT(first, HasSubstr(R"("hero":{"x":)"));
  EXPECT_EQ(play(), first);
}

TEST(Playtest, FailsWithTheLineAndTheReason) {
  for (const auto& [script, reason] : {
           std::pair{"\n\ndance", "line 3: dance: no such command"},
           {"wait", "expected \"wait SECONDS\""},
           {"wait -1", "not a number of seconds"},
           {"wait nan", "not a number of seconds"},
           {"until NOWHERE", "no such window"},
           {"until LOBBY 5", R"(in vain for LOBBY; the windows are ["HOME"])"},
           {"tap HOME btnNone", "in vain for btnNone of HOME"},
           {"level 999", "no such level"},
           {"down sideways", "the keys are"},
           {"shot /nowhere/frame.png", "cannot write"},
       }) {
    // A new game for each script keeps what one failure leaves behind out of the next case.
    EXPECT_THAT([&] { Playtest().Run(script); }, ThrowsMessage<Failure>(HasSubstr(reason)));
  }
}

TEST(Playtest, FailsWhenTheGameLogsAnException) {
  Playtest game;
  // The exception is thrown inside a frame that Run drives, and has to come out of Run as a
  // Failure that carries its text.
  Engine::Current().Schedule(Phase::FrameHooks, [] { throw MissingObject("door"); });
  EXPECT_THAT([&] { game.Run("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("door")));
}

// The second game stops with one line before it reads or writes anything in the folder.
TEST(Playtest, RefusesADataFolderThatAnotherGameHolds) {
  const TemporaryFolder folder;
  const DataFolderLock held(folder.Path());
  EXPECT_THROW(Playtest({.dataFolder = folder.Path()}), DataFolderInUse);

  // Standard input is empty, and 2>&1 joins the error stream to the output, so the comparison
  // below covers everything the program says.
  const std::string command =
      ProgramFolder() + "/quib-playtest --data-dir " + folder.Path() + " - </dev/null 2>&1";
  FILE* program = popen(command.c_str(), "r");
  ASSERT_TRUE(program);
  std::string output;
  std::array<char, 256> chunk;
  while (fgets(chunk.data(), chunk.size(), program)) output += chunk.data();
  // pclose gives a wait status, not an exit code, so WIFEXITED must hold before WEXITSTATUS means
  // anything.
  const int status = pclose(program);
  EXPECT_EQ(output, "Quib is already running with this data folder: " + folder.Path() + "\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  const auto entries = std::filesystem::directory_iterator(folder.Path());
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1) << "only the lock file";
}

TEST(Playtest, TakesAFolderThatAnEarlierGameLetGo) {
  const TemporaryFolder folder;
  // This game quits and is destroyed by the end of the statement, before the next one asks for the
  // same folder.
  Playtest({.dataFolder = folder.Path()}).Quit();
  Playtest again({.dataFolder = folder.Path()});
  again.Run("until HOME");
}

}  // namespace
}  // namespace playtest
