/*
 * Compares the objects on the play clock, written as sorted lines of text, to show that a pause
 * neither moves them nor alters what follows. HoldThroughAPause checks the pause itself, and
 * ExpectAPauseToChangeNothing compares the ends of two whole runs.
 */
#include "tests/support/pause_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "framework/core/core.h"
#include "tests/support/test_level.h"
#include "tools/playtest/level_objects.h"

namespace quib {
namespace {

constexpr float kPauseSeconds = 3;

// The lines of `had` that `has` lacks, and the other way round.
void ExpectSame(const std::vector<std::string>& had, const std::vector<std::string>& has,
                const char* when) {
  // Both lists must be sorted for set_difference. An object that moved shows up twice, as its old
  // line lost and its new line gained.
  std::vector<std::string> lost;
  std::vector<std::string> gained;
  std::ranges::set_difference(had, has, std::back_inserter(lost));
  std::ranges::set_difference(has, had, std::back_inserter(gained));
  for (const std::string& line : lost) ADD_FAILURE() << when << ", was " << line;
  for (const std::string& line : gained) ADD_FAILURE() << when << ", is " << line;
}

}  // namespace

std::vector<std::string> LevelObjectLines() {
  std::vector<std::string> lines = playtest::PlayClockObjects();
  std::ranges::sort(lines);
  return lines;
}

void HoldThroughAPause(TestLevel& level) {
  const std::vector<std::string> before = LevelObjectLines();
  Core::inst().Pause();
  level.Run(kPauseSeconds);
  ExpectSame(before, LevelObjectLines(), "in the pause");
  Core::inst().Resume();
}

void ExpectAPauseToChangeNothing(
    const std::function<std::vector<std::string>(const Pause&)>& play) {
  const std::vector<std::string> paused = play(HoldThroughAPause);
  // The run without a pause is the standard, so its lines are reported as "was" and those of the
  // paused run as "is".
  ExpectSame(play([](TestLevel& /*level*/) {}), paused, "after the pause");
}

}  // namespace quib
