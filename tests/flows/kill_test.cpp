// A game killed at any moment of a level's road starts again as the player last saw it. Every game
// runs in a process of its own, which is killed as a player's machine might kill it.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/progress/level_manager.h"
#include "framework/defs/game_define.h"
#include "tests/support/test_game.h"

namespace quib {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 102;
constexpr int kChest = 103;

// Coins and two stars on the way to the door.
constexpr char kCourse[] =
    "|   H    c c c    1    c c c    2        D      \n"
    "|###############################################";

// From the home window: the map, the level's entry, play to the door, the first reward, the map
// again (where the game asks for a rating) and the next level's chest. Each step ends outside play,
// where the player sees what is held.
constexpr const char* kRoad[] = {
    "tap HOME btnPlay \n until LOBBY \n wait 0.5",
    "tap LOBBY theme/102 \n until ENTER_LEVEL",
    "tap ENTER_LEVEL btnPlay2 \n until GAME \n wait 0.2",
    "down right \n until FIRST_REWARD 30 \n up right",
    "wait 0.5",
    "tap FIRST_REWARD btnClaim \n until COMPLETE",
    "wait 1",
    "tap COMPLETE btnWorld \n until RATE \n wait 3",
    "tap RATE btnClose \n until LOBBY \n wait 0.5",
    "tap LOBBY theme/103 \n until ENTER_LEVEL_REWARD_BOX",
    "tap ENTER_LEVEL_REWARD_BOX btnNoAd \n wait 0.5",
    "until ENTER_LEVEL",
    "wait 1",
};

TestGameOptions Road(const std::string& folder) {
  return {.sketches = {{1, TestGame::kShortCourse},
                       {101, TestGame::kShortCourse},
                       {kLevel, kCourse},
                       {kChest, TestGame::kShortCourse}},
          .dataFolder = folder};
}

// Every count, and the stars and rewards of the road's two levels.
std::string Seen() {
  const LevelManager& progress = LevelManager::inst();
  const LevelInfo* level = progress.GetLevelInfo(kLevel);
  return fmt::format("{} won {} stars {} first reward {} chest {}",
                     playtest::GameState().At("items").ToJson(), progress.IsLevelComplete(kLevel),
                     level ? level->GetLevelStarsCnt() : -1, progress.IsLevelFirstRewardGot(kLevel),
                     progress.IsLevelRewardsBox(kChest));
}

void Tell(int pipe, const std::string& line) {
  const std::string text = line + "\n";
  if (write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

// Runs `game` in a child process that writes its lines to the returned pipe.
std::pair<pid_t, FILE*> Spawn(const std::function<void(int)>& game) {
  int lines[2];
  if (pipe(lines) != 0) return {-1, nullptr};
  const pid_t child = fork();
  if (child == 0) {
    close(lines[0]);
    try {
      game(lines[1]);
    } catch (const std::exception& error) {
      Tell(lines[1], std::string("failed: ") + error.what());
      _exit(2);
    }
    _exit(0);
  }
  close(lines[1]);
  return {child, fdopen(lines[0], "r")};
}

std::vector<std::string> ReadAll(FILE* lines, std::size_t most = SIZE_MAX) {
  std::vector<std::string> read;
  char buffer[4096];
  while (read.size() < most && fgets(buffer, sizeof buffer, lines)) {
    read.emplace_back(buffer, std::strlen(buffer) - 1);
  }
  return read;
}

// The whole run of a game that is not killed: its lines, and whether it ended well.
std::vector<std::string> RunToEnd(const std::function<void(int)>& game) {
  const auto [child, lines] = Spawn(game);
  std::vector<std::string> read = ReadAll(lines);
  fclose(lines);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    read.push_back("status " + std::to_string(status));
  return read;
}

void Prepare(const std::string& folder, int /*pipe*/) {
  TestGame game(Road(folder));
  TestGame::CompleteLevelsUpTo(kLevel - 1);
  LevelManager& progress = LevelManager::inst();
  progress.m_lastSelectWorld = kLevel / GameDefine::LEVEL_ID_MASK;
  progress.SetSelectLevel(progress.m_lastSelectWorld, kLevel, true);
  game.Driver().Quit();
}

void PlayTheRoad(const std::string& folder, int pipe) {
  TestGame game(Road(folder));
  // The day's gift stays shut, as in TestGame::GoToLobby.
  GameDefine::Switches().IsPoppuLoginReward = true;
  Tell(pipe, Seen());
  for (const char* step : kRoad) {
    game.Run(step);
    Tell(pipe, Seen());
  }
  // Ends as a kill would, so that only what was saved on the way counts.
  game.Driver().Crash();
}

void Restart(const std::string& folder, int pipe) {
  TestGame game(Road(folder));
  Tell(pipe, Seen());
}

TEST(KillTest, AKillAnywhereOnALevelsRoadStartsAgainAsThePlayerLastSawIt) {
  const TemporaryFolder work;
  const std::string base = work.Path() + "/base";
  ASSERT_THAT(RunToEnd([&](int pipe) { Prepare(base, pipe); }), testing::IsEmpty());

  const std::string reference = work.Path() + "/reference";
  fs::copy(base, reference, fs::copy_options::recursive);
  const std::vector<std::string> road = RunToEnd([&](int pipe) { PlayTheRoad(reference, pipe); });
  ASSERT_EQ(road.size(), std::size(kRoad) + 1) << testing::PrintToString(road);
  // What the player saw after a crash at the road's end.
  ASSERT_THAT(RunToEnd([&](int pipe) { Restart(reference, pipe); }),
              testing::ElementsAre(road.back()));

  std::mt19937 random(11);
  for (int trial = 0; trial < 16; ++trial) {
    const std::string folder = work.Path() + "/" + std::to_string(trial);
    fs::copy(base, folder, fs::copy_options::recursive);
    const auto [child, lines] = Spawn([&](int pipe) { PlayTheRoad(folder, pipe); });
    // After a random step, somewhere in the next one.
    const auto waited = std::uniform_int_distribution<std::size_t>(1, road.size())(random);
    std::vector<std::string> seen = ReadAll(lines, waited);
    usleep(std::uniform_int_distribution(0, 300'000)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (std::string& line : ReadAll(lines)) seen.push_back(std::move(line));
    fclose(lines);
    ASSERT_FALSE(seen.empty());
    ASSERT_EQ(seen, std::vector(road.begin(), road.begin() + seen.size())) << trial;

    const std::vector<std::string> restarted = RunToEnd([&](int pipe) { Restart(folder, pipe); });
    ASSERT_EQ(restarted.size(), 1u) << testing::PrintToString(restarted);
    // The kill may have come after the next step saved but before it was seen.
    const std::size_t last = seen.size() - 1;
    EXPECT_THAT(restarted[0], testing::AnyOf(road[last], road[std::min(last + 1, road.size() - 1)]))
        << "trial " << trial << ", killed after step " << last;
  }
}

}  // namespace
}  // namespace quib
