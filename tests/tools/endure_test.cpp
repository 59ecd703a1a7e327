#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// The run after a kill starts the game on the same folder, which the killed game holds until it has
// quite ended: that takes seconds for a big process, and the run must wait for it.
TEST(Endure, StartsAgainAfterAKillOnceTheKilledGameHasEnded) {
  const TemporaryFolder folder;
  // The next seed, 8, is killed after 13 seconds of play from the newest save, and then plays on.
  ReplaceFile(folder.Path() + "/runs.log", "7 fresh 1 passed\n");
  std::filesystem::create_directories(folder.Path() + "/saves/7");
  const std::string command = "ENDURE_FOLDER=" + folder.Path() +
                              " ENDURE_PLAYTEST=" + ProgramFolder() + "/quib-playtest " +
                              TestSourcePath("../scripts/endure") + " 0.0002 1 1 >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0)
      << ReadFile(folder.Path() + "/failed-8/log").value_or("no log");
  EXPECT_THAT(ReadFile(folder.Path() + "/runs.log").value_or(""),
              testing::EndsWith("\n8 killed-7 1 passed\n"));
}

}  // namespace
}  // namespace engine
