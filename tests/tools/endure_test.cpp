#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

// Holds its data folder as the game does. Once killed in the middle of its long script, it keeps
// the folder a moment longer, as a large process does while the system takes it down: the lock is
// shared with a process of its own session, which ends two seconds after this one.
constexpr char kSlowToEndGame[] = R"(#!/usr/bin/env bash
while [[ $1 == --* ]]; do
  [[ $1 == --data-dir ]] && data=$2
  shift 2
done
exec 9>>"$data/.lock"
flock -n 9 || { echo "Quib is already running" >&2; exit 1; }
if grep -q "monkey 100000" "$1"; then
  setsid bash -c "while kill -0 $$ 2>/dev/null; do sleep 0.05; done; sleep 2" &
  while :; do sleep 1 9>&-; done
fi
)";

// The run after a kill starts the game on the same folder, which the killed game holds until it
// has quite ended: that takes seconds for a big process, and the run must wait for it.
TEST(Endure, StartsAgainAfterAKillOnceTheKilledGameHasLetGoOfItsFolder) {
  struct Case {
    std::string game;  // empty for the stand-in above
    int seed;          // 8 + 9n is a killed start, killed after 5 + seed % 56 seconds
  };
  for (const auto& [game, seed] : {Case{ProgramFolder() + "/quib-playtest", 8}, Case{"", 224}}) {
    const TemporaryFolder folder;
    // The run starts from the newest save, that of the seed before it, and then plays on.
    ReplaceFile(folder.Path() + "/runs.log", std::to_string(seed - 1) + " fresh 1 passed\n");
    std::filesystem::create_directories(folder.Path() + "/saves/" + std::to_string(seed - 1));
    std::string program = game;
    if (program.empty()) {
      program = folder.Path() + "/slow-to-end";
      ReplaceFile(program, kSlowToEndGame);
      std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::add);
    }
    const std::string command = "ENDURE_FOLDER=" + folder.Path() + " ENDURE_PLAYTEST=" + program +
                                " " + TestSourcePath("../scripts/endure") +
                                " 0.0002 1 1 >/dev/null 2>&1";
    const std::string failed = folder.Path() + "/failed-" + std::to_string(seed);
    EXPECT_EQ(std::system(command.c_str()), 0) << program << "\n"
                                               << ReadFile(failed + "/log").value_or("no log");
    EXPECT_THAT(ReadFile(folder.Path() + "/runs.log").value_or(""),
                testing::EndsWith("\n" + std::to_string(seed) + " killed-" +
                                  std::to_string(seed - 1) + " 1 passed\n"))
        << program;
  }
}

}  // namespace
}  // namespace engine
