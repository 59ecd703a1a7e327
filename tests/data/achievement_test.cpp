/*
 * Checks how achievements gain progress, finish, sort, and survive a restart. Each test builds its
 * own TestData from the same small table, acts through the calls the game uses, and reads the
 * results back from the shared dictionary, the messages or the saved text.
 */
#include <gmock/gmock.h>

#include "data/links.h"
#include "data/player/achievement_manager.h"
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "framework/messages/message.h"
#include "tests/support/test_data.h"

namespace quib {
namespace {

using namespace AchievementManager;
using testing::ElementsAre;

// Three rows of different kinds: key 0 needs 3 jumps, key 1 needs 500 of item 1, and key 2 follows
// world 2 up to level 205 and beyond.
constexpr char kTables[] = R"(
    levels { nId: 205 }
    achievements { nId: 0 achievementType: 11 maxCount: 3 title: "T" context: "C" rewardType: 11 rewardCount: 5 }
    achievements { nId: 1 achievementType: 1 pram0: 1 maxCount: 500 }
    achievements { nId: 2 achievementType: 6 pram0: 2 maxCount: 220 })";

// In the order of the keys, so the lists below read as rows 0, 1 and 2.
std::vector<int> Progress() {
  std::vector<int> progress;
  for (const auto& [key, info] : achievementDic()) progress.push_back(info.progress);
  return progress;
}

TEST(Achievements, AdvanceByTheirKindAndFinishOnce) {
  TestData game(kTables);
  std::vector<int> announced;
  Message::AddListener(MsgType::ACHIEVEMENT_COMPLATE,
                       {&game, [&](int key) { announced.push_back(key); }});
  LevelManager::inst().SetLevelComplete(205);

  // The amount of 50 is not used for jumps: one call moves the row from 0 to 1.
  CheckAchievement(AchievementType::jump, 50, 7);
  CheckAchievement(AchievementType::itemCollect, 489, 1);
  // An amount of -1 counts as one, so 489 becomes 490. The 30 of item 3 on the next line do not
  // touch the row, whose `pram0` is 1.
  CheckAchievement(AchievementType::itemCollect, -1, 1);
  CheckAchievement(AchievementType::itemCollect, 30, 3);
  // Row 2 takes the number of the completed level, 205, and not the number of calls.
  for (const int world : {1, 2}) CheckAchievement(AchievementType::finishWorld, 0, world);
  EXPECT_THAT(Progress(), ElementsAre(1, 490, 205));
  EXPECT_FALSE(hasAchievementFinished());

  // 490 plus INT32_MAX does not fit in an int, yet the row must stop at its maximum of 500. The
  // further coin must not announce it a second time.
  for (const int coins : {INT32_MAX, 1}) CheckAchievement(AchievementType::itemCollect, coins, 1);
  EXPECT_THAT(Progress(), ElementsAre(1, 500, 205));
  EXPECT_THAT(announced, ElementsAre(1));
  EXPECT_EQ(game.events.back(), "achievement_complated id=1");
  // A finished row comes first, as its reward is waiting; once collected, it goes to the end.
  EXPECT_THAT(GetAchievementDicSortOrder(), ElementsAre(1, 0, 2));

  achievementDic().at(1).achievementState = AchievementState::collected;
  EXPECT_THAT(GetAchievementDicSortOrder(), ElementsAre(0, 2, 1));
  EXPECT_EQ(getFinishedOrCollectedAchievementCount(), 1);
  EXPECT_FALSE(hasAchievementFinished());
}

TEST(Achievements, CountOnlyTheKeysThatStillHaveRows) {
  const TestData game(kTables);
  // Key 3 has no row in the table. The first two checks pass over it, while the last two go by the
  // stored state alone.
  achievementDic()[3] = {.achievementState = AchievementState::finished};
  EXPECT_FALSE(hasAchievementFinished());
  EXPECT_EQ(getFinishedOrCollectedAchievementCount(), 0);
  EXPECT_TRUE(isAchievementCanBeCollected());
  EXPECT_THAT(GetAchievementDicSortOrder(), ElementsAre(3, 0, 1, 2));
}

TEST(Achievements, ReachTheFileWithEveryWriteSoACrashRepeatsNoReward) {
  TestData game(kTables);
  // Progress 3 is the maximum of row 0. Its collected state appears as 2 in the text below.
  SetAchievementInfoToDic(0, 3);
  achievementDic().at(0).achievementState = AchievementState::collected;
  PrefsManager::inst().ManualySave();
  // Only the start of the text is compared, up to the end of the first value.
  EXPECT_THAT(LoginRewardModel::inst().achievementJson.Get(),
              testing::StartsWith(
                  R"({"keys":[0,1,2],"values":[{"id":0,"index":0,"title":"T","context":"C",)"
                  R"("rewardType":11,"rewardCount":5,"type":11,"achievementState":2,)"
                  R"("maxCount":3,"progress":3,"pram0":0},)"));
  // Read before the restart, then written back during it, so that the new start sees the file just
  // as the last write left it.
  const std::string atTheCrash = game.ReadPlayerFile("prefsData.txt");
  game.Restart([&] {
    game.WritePlayerFile("prefsData.txt", atTheCrash);
    // A pause during the next start, before the table is loaded, must not erase it.
    ConnectDataToFramework();
    PrefsManager::inst().ManualySave();
  });
  // Still collected, so the reward cannot be taken again.
  EXPECT_EQ(achievementDic().at(0).achievementState, AchievementState::collected);
}

TEST(Achievements, StartAfreshFromAnUnreadableText) {
  TestData game(kTables);
  // Broken syntax, a bare number, an object without its lists, and a progress of the wrong type.
  // Each must leave all three rows present at 0.
  for (const char* stored : {"{oops", "7", "{}", R"({"keys":[0],"values":[{"progress":"x"}]})"}) {
    game.Restart([&] { LoginRewardModel::inst().achievementJson.Set(stored); });
    EXPECT_THAT(Progress(), ElementsAre(0, 0, 0)) << stored;
  }
}

}  // namespace
}  // namespace quib
