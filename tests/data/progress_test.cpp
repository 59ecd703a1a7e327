/*
 * Tests the player's progress through levels and worlds, and how it survives saving, damage and
 * migration. A win runs through GameModel, which holds the level being played, and then
 * LevelManager, which keeps the lasting record and its file. Restarting a TestData reads that file
 * back, and RestartWith puts a prepared one in its place first. A level id is the world times 100
 * plus the level's number, so 101 is the first level of world 1.
 */
#include <gmock/gmock.h>

#include "data/links.h"
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "data/running/game_model.h"
#include "data/running/level_window_models.h"
#include "framework/messages/message.h"
#include "framework/nrbf/graph.h"
#include "framework/save/file_utils.h"
#include "tests/support/test_data.h"

namespace quib {
namespace {

using testing::ElementsAre;

// The levels form one chain, 1, 2, 3, 101, 102, each opened by the one before. World 0 has three
// levels and world 1 two.
constexpr char kTables[] = R"(
    levels { nId: 1 nLevelTime: 90 } levels { nId: 2 unlockLevel: 1 } levels { nId: 3 unlockLevel: 2 }
    levels { nId: 101 unlockLevel: 3 } levels { nId: 102 unlockLevel: 101 }
    heroSelects { nId: 0 hp: 3 bulletCount: 5 } heroSelects { nId: 1 hp: 4 })";

LevelManager& Levels() { return LevelManager::inst(); }

std::vector<int> Unlocked() {
  std::vector<int> ids;
  for (const int id : {1, 2, 3, 101, 102}) {
    if (Levels().IsLevelUnlock(id)) ids.push_back(id);
  }
  return ids;
}

// Plays a level from start to saved result. SetLevelItemGot returns true for a star already
// collected, so only a new one raises the count. The model has to be initialised first, since the
// stars are recorded on the current level.
void Win(int levelId, const std::vector<int>& stars) {
  GameModel& model = GameModel::inst();
  model.LevelModelInit(levelId / 100, levelId % 100, {}, false);
  for (const int star : stars) {
    if (!model.SetLevelItemGot(star)) model.SetCurLevelStars(model.CurLevelStars() + 1);
  }
  Levels().SetLevelComplete(levelId);
  model.SaveLevelModel();
}

void RestartWith(TestData& game, const UserPlayerInfo& stored) {
  game.Restart([&] { FileUtils::SaveProtoFile("LevelManager", stored.ToGraph()); });
}

TEST(LevelProgress, UnlocksEachLevelAndWorldAfterItsPrerequisite) {
  const TestData game(kTables);
  EXPECT_THAT(Unlocked(), ElementsAre(1));
  EXPECT_EQ(Levels().GetSelectLevelId(1), 101);
  // A waiver for a level that is still locked is ignored, not kept for later.
  Levels().SetLevelAdUnload(2);
  EXPECT_FALSE(Levels().IsLevelAdUnlock(2)) << "only an unlocked level can be waived";

  Win(1, {});
  Win(2, {});
  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3));
  EXPECT_FALSE(Levels().GetWorldIsUnLock(1) || Levels().IsWorldComplete(0));
  Win(3, {});
  EXPECT_TRUE(Levels().GetWorldIsUnLock(1) && Levels().IsWorldComplete(0));
  EXPECT_EQ(Levels().GetUnlockWorldCount(), 2);
  EXPECT_EQ(Levels().GetLastUnCompleteLevelId(), 101);
  EXPECT_EQ(Levels().GetMaxLevelIdStr(), "1-1");
}

TEST(LevelProgress, NeverNeedsAWorldsRematch) {
  std::string tables;
  // World 1 gets 21 levels here, and the world counts as complete after 20, so the last one is
  // optional. The check inside the loop makes sure that it is not complete any earlier.
  for (int id = 101; id <= 121; ++id) tables += "levels { nId: " + std::to_string(id) + " }";
  const TestData game(tables);
  for (int id = 101; id <= 120; ++id) {
    EXPECT_FALSE(Levels().IsWorldComplete(1));
    Levels().SetLevelComplete(id);
  }
  EXPECT_TRUE(Levels().IsWorldComplete(1));
}

TEST(LevelProgress, CountsEachStarOnceAndSurvivesARestartInBothFiles) {
  TestData game(kTables);
  Win(1, {802});
  // Star 802 was already collected in the first win, so only 800 is new. With 801 from level 3
  // that makes 3 stars out of 3 levels times 3, shown as 03/09.
  Win(1, {802, 800});
  Win(2, {});
  Win(3, {801});
  Levels().SetLevelRewardsBox(2);
  Levels().SetLevelFirstRewardGot(1);
  Levels().SetLevelBossEffectShown(3);
  // This works because the win on level 3 has just unlocked 101.
  Levels().SetLevelAdUnload(101);
  Levels().SetSelectLevel(0, 3, true);
  Levels().m_lastSelectWorld = 1;
  GameModel::inst().SetCurNormalLevel(101);
  game.Restart();

  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3, 101));
  EXPECT_THAT(Levels().GetLevelInfo(1)->getLevelItems(), ElementsAre(802, 800));
  EXPECT_EQ(Levels().GetWorldStarCountTxt(0), "03/09");
  EXPECT_EQ(CharModel::inst().GetItemCnt(ItemType::STAR), 3);
  EXPECT_TRUE(Levels().IsLevelRewardsBox(2) && !Levels().IsLevelRewardsBox(1));
  EXPECT_TRUE(Levels().IsLevelFirstRewardGot(1) && !Levels().IsLevelFirstRewardGot(2));
  EXPECT_TRUE(Levels().GetLevelBossEffectShown(3) && Levels().IsLevelAdUnlock(101));
  EXPECT_EQ(Levels().GetSelectLevelId(0), 3);
  EXPECT_EQ(Levels().m_lastSelectWorld, 1);
  EXPECT_EQ(GameModel::inst().CurNormalLevel(), 101);
}

TEST(LevelProgress, WritesEveryValueOfAFreshInstall) {
  const TestData game(kTables);
  const nrbf::Graph graph = nrbf::Read(game.ReadPlayerFile("LevelManager"));
  const nrbf::ObjectView player = graph.Root("varnok.UserPlayerInfo");
  EXPECT_EQ(player.Int("_lastSelectWorld"), 0);
  // The numbers and flags are optional, so this and the checks in the loop ask whether a value is
  // present, not what it is. A flag stored as false passes; a missing one does not.
  EXPECT_FALSE(player.Int("_lastSelectLevel"));
  std::vector<int> ids;
  for (const nrbf::ObjectView& level : player.List("_levelInfos", "varnok.UserLevelInfo")) {
    ids.push_back(level.Int("_typeId").value_or(-1));
    EXPECT_TRUE(level.Int("_StarsCnt"));
    for (const char* flag : {"_IsUnlock", "_IsCompleted", "_IsGotFirstRw", "_IsRewardsBox",
                             "_IsSelectLevel", "_IsAdUnload", "_IsBossEffectShown"}) {
      EXPECT_TRUE(level.Bool(flag)) << flag;
    }
    EXPECT_TRUE(level.List("_levelItems", "varnok.UserLevelItem").empty());
  }
  EXPECT_THAT(ids, ElementsAre(1, 2, 3, 101, 102));
}

TEST(LevelProgress, LoadsAnotherWritersFile) {
  TestData game(kTables);
  game.Restart([&] {
    game.WritePlayerFile("LevelManager",
                         ReadFile(TestSourcePath("framework/fixtures/LevelManager")).value());
  });
  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3));
  EXPECT_EQ(Levels().GetLastCompletedLevelId(0), 2);
  EXPECT_EQ(Levels().GetAllWorldStarCount(), 4);
  EXPECT_THAT(Levels().GetLevelInfo(2)->getLevelItems(), ElementsAre(801));
  EXPECT_EQ(Levels().GetSelectLevelId(0), 3);
}

TEST(LevelProgress, SetsADamagedFileAsideAndStartsAfresh) {
  TestData game(kTables);
  Win(1, {800});
  // Cutting the file after 500 bytes leaves a beginning that looks valid. The damaged bytes are
  // kept under another name, and a readable file takes the place of the original.
  const std::string truncated = game.ReadPlayerFile("LevelManager").substr(0, 500);
  game.Restart([&] { game.WritePlayerFile("LevelManager", truncated); });
  EXPECT_THAT(Unlocked(), ElementsAre(1));
  EXPECT_EQ(game.ReadPlayerFile("LevelManager.damaged"), truncated);
  EXPECT_TRUE(FileUtils::LoadProtoFile("LevelManager"));
}

TEST(LevelProgress, KeepsLevelsItDoesNotKnowAndTamesWildValues) {
  TestData game(kTables);
  // Level 901 has no row in the tables. Its stars are cut to 3 and the -7 is raised to 0, which
  // gives the total of 3.
  RestartWith(game, {.levelInfos = {{.typeId = 901, .IsUnlock = true, .StarsCnt = INT32_MAX},
                                    {.typeId = 1, .StarsCnt = -7}},
                     .lastSelectWorld = INT32_MAX,
                     .lastSelectLevel = INT32_MAX});
  // The second restart reads what the game itself wrote, so the unknown level must survive a save
  // as well as a load. It still never counts as unlocked, and the selection falls back to world 0,
  // level 1.
  game.Restart();
  EXPECT_EQ(Levels().GetAllWorldStarCount(), 3);
  EXPECT_FALSE(Levels().IsLevelUnlock(901));
  EXPECT_EQ(Levels().m_lastSelectWorld, 0);
  EXPECT_EQ(Levels().GetSelectLevelId(0), 1);
}

TEST(BeginnerMigration, SendsBackAPlayerWhoHasWonNothing) {
  TestData game(kTables);
  // The stored player has world 1 open but has completed nothing, so progress returns to level 1
  // and the waiver on 101 is dropped too.
  RestartWith(game, {.levelInfos = {{.typeId = 101, .IsUnlock = true, .IsAdUnload = true}},
                     .lastSelectWorld = 1});
  EXPECT_THAT(Unlocked(), ElementsAre(1));
  EXPECT_FALSE(Levels().IsLevelAdUnlock(101));
  EXPECT_EQ(Levels().m_lastSelectWorld, 0);
}

TEST(BeginnerMigration, ExcusesAPlayerWhoHasWonInGreenfield) {
  // Declared before the game because the link given to it writes here, and the list has to outlive
  // it.
  std::vector<int> finished;
  TestData game(kTables, [&] {
    DataLinks::Get().finishTutorial = Unowned([&](int id) { finished.push_back(id); });
  });
  RestartWith(game, {.levelInfos = {{.typeId = 101, .IsUnlock = true, .IsCompleted = true}},
                     .lastSelectWorld = 1,
                     .lastSelectLevel = 2});
  // One win in world 1 is enough for world 0 to count as complete, though none of its levels were
  // in the file.
  EXPECT_TRUE(Levels().IsWorldComplete(0) && Levels().IsLevelAdUnlock(102));
  EXPECT_THAT(Unlocked(), ElementsAre(1, 2, 3, 101, 102));
  EXPECT_EQ(Levels().GetSelectLevelId(1), 102);
  // Another start must not finish the tutorial again: the list holds one entry over all starts.
  game.Restart();
  EXPECT_THAT(finished, ElementsAre(900000));
}

TEST(RunningLevel, StartsWithTheSelectedHeroAndKeepsItsCountersInRange) {
  TestData game(kTables);
  GameModel& model = GameModel::inst();
  EXPECT_EQ(PauseModel::GetLevelIndexInWorld(), 1);
  // There is no current level before LevelModelInit, so reading its counters throws.
  EXPECT_THROW(model.CurCharLife(), MissingObject);
  // Hero 1 has 4 lives. An index without a row, too high or negative, falls back to hero 0 and its
  // 3.
  for (const auto& [hero, lives] : {std::pair{1, 4}, {77, 3}, {-1, 3}}) {
    LoginRewardModel::inst().heroSelectIndex.Set(hero);
    model.LevelModelInit(0, 1, {}, false);
    EXPECT_EQ(model.CurCharLife(), lives) << hero;
  }

  int changes = 0;
  Message::AddListener(MsgType::ITEM_CHANGE, {&game, [&] { ++changes; }});
  // Apples stop at 0 and stars at 3, and the three setters together send two messages. The time
  // set is what remains: 90 - 60 = 30 seconds used.
  model.SetCurLevelApples(-3);
  model.SetCurLevelStars(5);
  model.SetCurLevelTime(60);
  EXPECT_EQ(std::tuple(model.CurLevelApples(), model.levelData()->stars, changes),
            std::tuple(0, 3, 2));
  EXPECT_EQ(model.CurLevelUseTime(), 30);
}

}  // namespace
}  // namespace quib
