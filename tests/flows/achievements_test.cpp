/*
 * Follows achievements from the event that completes them to the toast, the lobby's red dot, the
 * list and the collected reward. The first test goes through the UI and restarts the game twice,
 * so what it reads afterwards must have been saved. The second completes several at once and steps
 * through time to see the toasts queue up. Rows are addressed by their position in the list, which
 * changes when a reward is collected.
 */
#include <gmock/gmock.h>

#include "data/player/achievement_manager.h"
#include "engine/widgets/progress_bar.h"
#include "framework/messages/message.h"
#include "tests/support/test_game.h"
#include "ui/common/dialogs/achievement_tips_window.h"
#include "ui/lobby/hero_select_window.h"

namespace quib {
namespace {

using enum WindowId;

constexpr int kAchievements = 27;
constexpr int kNewFriendReward = 10;

// Row(7, "bar/txt") gives "achievementList/7/bar/txt"; without a child the path is that of the row
// itself.
std::string Row(int position, std::string_view child = "") {
  std::string path = "achievementList/" + std::to_string(position);
  if (!child.empty()) path += "/" + std::string(child);
  return path;
}

// The page of the row's "state" controller: "none" while under way, then "finished", then
// "collected".
std::string RowState(int position) {
  return playtest::FindWidget(ACHIEVEMENT, Row(position))
      .As<Panel>()
      ->FindController("state")
      ->SelectedPage();
}

std::string Toast() { return TestGame::Text(ACHIEVEMENT_TIPS, "text"); }

TEST(Achievements, GoFromProgressToOneCollectionAcrossRestarts) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(101);
  game.GoToLobby();
  TestGame::SetCount(ItemType::HERO_PIECE_1, 10);
  HeroSelectWindow::CheckUnlockHero(1);
  game.Run("until HERO_SELECT \n tap HERO_SELECT btnClose \n wait 0.5");
  EXPECT_EQ(Toast(), "New Friend");
  EXPECT_TRUE(playtest::FindWidget(LOBBY, "btnAchieve/pic_redPoint")->visible);

  game.Restart();
  game.GoToLobby();
  game.Run("tap LOBBY btnAchieve \n until ACHIEVEMENT");
  EXPECT_FALSE(playtest::FindWidget(LOBBY, "topBar")->visible);
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, "textProgress"), "1/27");
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, Row(0, "title")), "New Friend");
  EXPECT_EQ(RowState(0), "finished");
  // Unlocking two heroes, of which one is done, comes after the six under way before it.
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, Row(7, "title")), "Full Party");
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, Row(7, "bar/txt")), "1/2");
  // The bar counts in percent, so one hero of two is 50.
  EXPECT_FLOAT_EQ(playtest::FindWidget(ACHIEVEMENT, Row(7, "bar")).As<ProgressBar>()->GetValue(),
                  50);
  EXPECT_EQ(RowState(7), "none");
  EXPECT_FALSE(playtest::IsWithinReach(*playtest::FindWidget(ACHIEVEMENT, Row(7, "btnCollect"))));

  const int gems = TestGame::Count(ItemType::GEM);
  // The place is kept rather than looked up again, because the list moves under it. The double tap
  // must open a single claim, and the later tap hits whatever row has moved up to this spot, which
  // must pay nothing.
  const Vec2 collect = playtest::AwaitWidget(game.Driver(), ACHIEVEMENT, Row(0, "btnCollect"));
  playtest::TapAt(game.Driver(), collect);
  playtest::TapAt(game.Driver(), collect);
  game.Run("tap CLAIM_REWARD btnClaim");
  game.WaitUntil([] { return !TestGame::Shows(CLAIM_REWARD); });
  playtest::TapAt(game.Driver(), collect);
  game.Wait(1);
  EXPECT_EQ(TestGame::Count(ItemType::GEM), gems + kNewFriendReward);
  EXPECT_EQ(TestGame::Text(LOBBY, "comGem/txtCnt"), std::to_string(gems + kNewFriendReward));
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, "textProgress"), "1/27");
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, Row(0, "title")), "Pocket Money");
  // A collected row drops to the end, position 26 of 27, and the next one moves up to position 0.
  EXPECT_EQ(TestGame::Text(ACHIEVEMENT, Row(kAchievements - 1, "title")), "New Friend");
  EXPECT_EQ(RowState(kAchievements - 1), "collected");
  EXPECT_FALSE(playtest::FindWidget(LOBBY, "btnAchieve/pic_redPoint")->visible);
  EXPECT_EQ(Toast(), "") << "a collection announces nothing";

  // Its page offers nothing to tap, and a click that reached it would pay nothing either.
  playtest::FindWidget(ACHIEVEMENT, Row(kAchievements - 1, "btnCollect"))->onClick({});
  EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
  game.Run("tap ACHIEVEMENT btnClose \n wait 0.5");
  EXPECT_TRUE(playtest::FindWidget(LOBBY, "topBar")->visible);

  game.Restart();
  game.GoToLobby();
  game.Run("tap LOBBY btnAchieve \n until ACHIEVEMENT");
  EXPECT_EQ(RowState(kAchievements - 1), "collected");
  EXPECT_EQ(TestGame::Count(ItemType::GEM), gems + kNewFriendReward);
}

TEST(Achievements, AnnounceEachOfSeveralInTurn) {
  TestGame game;
  game.GoToLobby();
  for (const int boss : {1, 2, 3})
    AchievementManager::CheckAchievement(AchievementType::boss, 1, boss);
  EXPECT_EQ(Toast(), "Meadow Champion");
  // The first toast still stands at 2.5 seconds, the second has replaced it by 3.5, and the third
  // is up by 6.5.
  game.Wait(2.5);
  EXPECT_EQ(Toast(), "Meadow Champion");
  game.Wait(1);
  EXPECT_EQ(Toast(), "Dune Champion");
  game.Wait(3);
  EXPECT_EQ(Toast(), "Frost Champion");
  // With the queue empty, the message must not start the last toast again. Its text stays in the
  // window either way, so the animation is checked too.
  Message::Send(MsgType::ACHIEVEMENT_COMPLATE);
  game.Wait(3);
  EXPECT_EQ(Toast(), "Frost Champion");
  const auto toast = playtest::ShownWindow(ACHIEVEMENT_TIPS).As<AchievementTipsWindow>();
  EXPECT_FALSE(toast->Ui()->show->Playing());
}

}  // namespace
}  // namespace quib
