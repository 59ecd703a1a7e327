/*
 * Claims the daily gift on eight days in a row, moving the clock on by suspending the game for a
 * day each time. Each round reads the gift from its card, claims it, and compares the claim window
 * with the card. The gifts are also summed by type, so that at the end the sum can be set against
 * what the player really gained.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/player/login_reward_model.h"
#include "data/running/game_model.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/panel.h"
#include "tests/flows/prizes.h"

namespace quib {
namespace {

using enum WindowId;

constexpr int kDay = 24 * 3600;  // seconds

class DailyGifts : public testing::Test {
 protected:
  DailyGifts() {
    TestGame::CompleteLevelsUpTo(5);
    game.GoToLobby();
  }

  void Open() { game.Run("tap LOBBY BtnDailyReward \n until LOGIN_REWARD \n wait 0.5"); }
  void Close() { game.Run("tap LOGIN_REWARD btnClose \n wait 0.5"); }

  static std::string Card(const std::string& list, int day) {
    return list + "/btn" + std::to_string(day);
  }
  static std::string Page(const std::string& card) {
    return playtest::FindWidget(LOGIN_REWARD, card)
        .As<Panel>()
        ->FindController("state")
        ->SelectedPage();
  }
  // Must be read before the gift is taken, to have something to compare the claim window with.
  static ShownPrize Gift(const std::string& card) {
    return {playtest::FindWidget(LOGIN_REWARD, card).As<Panel>()->Icon(),
            CountIn(TestGame::Text(LOGIN_REWARD, card + "/txtNo"))};
  }

  // Taps the card again and again, and takes what the claim window offers.
  void Take(const std::string& card) {
    const Vec2 at = playtest::AwaitWidget(game.Driver(), LOGIN_REWARD, card);
    // Three taps on one spot must still lead to a single claim.
    for (int i = 0; i < 3; ++i) playtest::TapAt(game.Driver(), at);
    game.Run("until CLAIM_REWARD");
    claimed.push_back(Claimed());
    game.Run("tap CLAIM_REWARD btnClaim");
    game.WaitUntil([] { return !TestGame::Shows(CLAIM_REWARD); }, 3);
  }

  TestGame game;
  std::vector<ShownPrize> claimed;
};

TEST_F(DailyGifts, AWeekOfGiftsGivesHero1AndThenTheLaterWeeksRepeat) {
  const Holdings before = Held();
  Holdings shown;
  for (int day = 0; day < 8; ++day) {
    Open();
    const std::string list = day < 7 ? "listBeforeMax" : "listAfterMax";
    // Days 0 to 6 use the seven cards of the first list; day 7 gives 7 % 7 = 0, the first card of
    // the second list.
    const std::string card = Card(list, day % 7);
    // Page "1" is the gift that can be taken today, "0" one already taken, and "2" one still to
    // come.
    ASSERT_EQ(Page(card), "1") << day;
    if (day % 7 > 0) EXPECT_EQ(Page(Card(list, day % 7 - 1)), day < 7 ? "0" : "2");
    const ShownPrize gift = Gift(card);
    Take(card);
    EXPECT_EQ(claimed.back().icon, gift.icon) << day;
    EXPECT_EQ(claimed.back().count, gift.count) << day;
    shown[gift.Type()] += gift.count;
    if (day == 6) {
      // The week's last pieces free hero 1, who is shown chosen in place of the gifts.
      game.Run("until HERO_SELECT \n wait 0.5");
      EXPECT_FALSE(TestGame::Shows(LOGIN_REWARD));
      EXPECT_EQ(LoginRewardModel::inst().heroSelectIndex.Get(), 1);
      EXPECT_EQ(playtest::FindWidget(HERO_SELECT, "list/1")
                    .As<Panel>()
                    ->FindController("isSelected")
                    ->SelectedPage(),
                "1");
      game.Run("tap HERO_SELECT btnClose \n wait 0.5");
      Open();
    }
    const std::string tomorrow =
        Card(day + 1 < 7 ? "listBeforeMax" : "listAfterMax", (day + 1) % 7);
    EXPECT_EQ(Page(tomorrow), "2") << day;
    // Left out on day 6, because by then the window has been opened again after the week's last
    // gift.
    if (day != 6) EXPECT_EQ(Page(card), "0") << day;

    // Once a day, however often the window opens.
    Close();
    Open();
    // Tapping tomorrow's card must not open a claim before the day has passed.
    game.Run("tap LOGIN_REWARD " + tomorrow + "\n wait 1");
    EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD)) << day;
    Close();
    game.Run("suspend " + std::to_string(kDay));
  }
  // Gifts of one type from different days are added up in shown, so a gift paid twice or not at
  // all fails here.
  EXPECT_EQ(Change(before), shown);
  EXPECT_EQ(TestGame::Count(ItemType::HERO_PIECE_1),
            HeroCfgManager::inst().GetHeroConfig(1)->maxPiecesCount);
  EXPECT_TRUE(LoginRewardModel::inst().isHero1Unlocked.Get());
  EXPECT_EQ(LoginRewardModel::inst().dailyRewardCount.Get(), 8);
  EXPECT_EQ(std::ranges::count(game.events, "hero1_unlock"), 1);

  // Hero 1 then plays, with its own lives and apples.
  game.Run("tap LOBBY theme/5 \n until ENTER_LEVEL \n tap ENTER_LEVEL btnPlay2 \n until GAME");
  const GameConfigHeroSelect& hero1 = *HeroCfgManager::inst().GetHeroConfig(1);
  EXPECT_EQ(GameModel::inst().levelData()->life, hero1.hp);
  EXPECT_EQ(GameModel::inst().levelData()->bullets, hero1.bulletCount);
}

}  // namespace
}  // namespace quib
