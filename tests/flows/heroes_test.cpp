/*
 * Checks the hero cards: what they show, when a hero becomes free, which one can be chosen, and
 * where the collect buttons lead. The tests set item counts directly and then act through the
 * windows or through CheckUnlockHero, reading the result from the cards, the stored choice and the
 * logged events. The fixture wins the levels up to 101 first and starts in the lobby.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/player/login_reward_model.h"
#include "data/running/game_model.h"
#include "engine/widgets/button.h"
#include "engine/widgets/progress_bar.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "tests/support/test_game.h"
#include "ui/lobby/hero_select_window.h"

namespace quib {
namespace {

using enum WindowId;
using testing::Contains;

Ref<Widget> Card(int hero, std::string_view child) {
  return playtest::FindWidget(HERO_SELECT,
                              "list/" + std::to_string(hero) + "/" + std::string(child));
}

std::string Page(int hero, std::string_view controller) {
  const Ref<Widget> card = playtest::FindWidget(HERO_SELECT, "list/" + std::to_string(hero));
  return card.As<Panel>()->FindController(controller)->SelectedPage();
}

std::string CardText(int hero, std::string_view child) {
  return TestGame::Text(HERO_SELECT, "list/" + std::to_string(hero) + "/" + std::string(child));
}

void TapTwice(TestGame& game, WindowId window, std::string_view path) {
  // The spot is looked up once, so the second tap lands there even if the first has closed the
  // window.
  const Vec2 at = playtest::AwaitWidget(game.Driver(), window, path);
  playtest::TapAt(game.Driver(), at);
  playtest::TapAt(game.Driver(), at);
}

class Heroes : public testing::Test {
 protected:
  Heroes() {
    TestGame::CompleteLevelsUpTo(101);
    game.GoToLobby();
  }

  void OpenCards() { game.Run("tap LOBBY btnHeroSelect \n until HERO_SELECT"); }

  TestGame game;
};

TEST_F(Heroes, ShowEachCardsStatsAndPiecesAndChooseOnlyAFreeHero) {
  TestGame::SetCount(ItemType::HERO_PIECE_2, 3);
  TestGame::SetCount(ItemType::HERO_3, 2);
  OpenCards();
  EXPECT_TRUE(LoginRewardModel::inst().isHero0Unlocked.Get());
  EXPECT_EQ(CardText(0, "text_hp"), "x3");
  EXPECT_EQ(CardText(2, "text_bullet_bg"), "x20");
  EXPECT_EQ(CardText(1, "actorBar/txt"), "0/10");
  EXPECT_EQ(CardText(2, "actorBar/txt"), "3/10");
  // 3 of 10 pieces fill the bar to 30.
  EXPECT_FLOAT_EQ(Card(2, "actorBar").As<ProgressBar>()->GetValue(), 30);
  EXPECT_EQ(CardText(3, "text_hp"), "???");
  EXPECT_EQ(CardText(3, "actorBar/txt"), "2/30");
  for (const auto& [hero, look] : {std::pair{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}) {
    EXPECT_EQ(Page(hero, "btnState"), look) << hero;
  }
  EXPECT_EQ(Page(0, "isSelected"), "1");

  // A locked hero offers no choice, and refuses one all the same.
  EXPECT_FALSE(playtest::IsWithinReach(*Card(1, "selectBtn")));
  // Calls the handler directly, since a tap cannot reach the button; the choice must still stay
  // with hero 0.
  Card(2, "selectBtn")->onClick({});
  EXPECT_EQ(LoginRewardModel::inst().heroSelectIndex.Get(), 0);
  EXPECT_EQ(Page(2, "isSelected"), "0");
}

TEST_F(Heroes, TheLastPieceUnlocksAHeroThatThenPlays) {
  // One piece short of ten, so the single piece claimed next is the one that unlocks the hero.
  TestGame::SetCount(ItemType::HERO_PIECE_1, 9);
  MsgClaimRewardAction::inst().Send(ItemId(ItemType::HERO_PIECE_1).value, 1, "dailyReward", true,
                                    true);
  TapTwice(game, CLAIM_REWARD, "btnClaim");
  game.Run("until HERO_SELECT");
  // Ten and not eleven shows that the second tap claimed nothing.
  EXPECT_EQ(TestGame::Count(ItemType::HERO_PIECE_1), 10);
  EXPECT_THAT(game.events, Contains("hero1_unlock"));
  EXPECT_EQ(LoginRewardModel::inst().heroSelectIndex.Get(), 1);
  EXPECT_EQ(Page(1, "btnState"), "0");
  EXPECT_EQ(Page(1, "isSelected"), "1");
  EXPECT_EQ(Page(0, "isSelected"), "0");
  EXPECT_TRUE(playtest::FindWidget(LOBBY, "topBar")->visible);
  // Hero 1 is free by now, so asking again unlocks nothing.
  EXPECT_FALSE(HeroSelectWindow::CheckUnlockHero(1));
  TestGame::SetCount(ItemType::HERO_PIECE_3, 50);
  TestGame::SetCount(ItemType::HERO_3, 50);
  // Hero 3 stays locked even with 50 of both its item types.
  EXPECT_FALSE(HeroSelectWindow::CheckUnlockHero(3));

  // Back to the first hero and on to the second, each a tap.
  game.Run("tap HERO_SELECT list/0/selectBtn \n tap HERO_SELECT list/1/selectBtn");
  game.Run("tap HERO_SELECT btnClose \n wait 0.5");
  // The choice must outlast a restart, and the level then starts with the lives and apples of hero
  // 1.
  game.Restart();
  EXPECT_EQ(LoginRewardModel::inst().heroSelectIndex.Get(), 1);
  game.Run("level 101");
  EXPECT_EQ(GameModel::inst().levelData()->life, 4);
  EXPECT_EQ(GameModel::inst().levelData()->bullets, 15);
}

TEST_F(Heroes, WheelPiecesUnlockTheSecondHero) {
  TestGame::SetCount(ItemType::HERO_PIECE_2, 9);
  EXPECT_FALSE(HeroSelectWindow::CheckUnlockHero(2));
  TestGame::SetCount(ItemType::HERO_PIECE_2, 10);
  // The check also acts: at ten pieces it frees the hero, chooses him and brings up the cards, as
  // the next lines show. The pieces are not spent.
  EXPECT_TRUE(HeroSelectWindow::CheckUnlockHero(2));
  game.Run("until HERO_SELECT");
  EXPECT_THAT(game.events, Contains("hero2_unlock"));
  EXPECT_EQ(Page(2, "isSelected"), "1");
  EXPECT_EQ(TestGame::Count(ItemType::HERO_PIECE_2), 10);
}

TEST_F(Heroes, CollectButtonsLeadOnceToWherePiecesComeFrom) {
  for (const auto& [hero, button, page] :
       {std::tuple{1, "collectBtn0", "LOGIN_REWARD"}, {2, "collectBtn1", "BET"}}) {
    OpenCards();
    // Cleared so that the count below sees only the page opened by this tap.
    game.events.clear();
    TapTwice(game, HERO_SELECT, "list/" + std::to_string(hero) + "/" + button);
    game.Wait(0.5);
    EXPECT_FALSE(TestGame::Shows(HERO_SELECT));
    EXPECT_EQ(std::ranges::count(game.events, std::string("Page_Show Page=") + page), 1) << page;
    EXPECT_FALSE(playtest::FindWidget(LOBBY, "topBar")->visible);
    // Both windows are closed whichever one opened, and the lobby is brought back for the next
    // round.
    WinTool::CloseWindow(LOGIN_REWARD);
    WinTool::CloseWindow(BET);
    Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
  }
}

}  // namespace
}  // namespace quib
