/*
 * Tries the coin counter and the boost rows inside a running TestGame, setting item counts and
 * then reading the widgets' texts and selection. Counters are linked through inst(), which gives
 * the newest one still alive.
 */
#include <gmock/gmock.h>

#include "engine/widgets/list.h"
#include "engine/widgets/stage.h"
#include "framework/messages/message.h"
#include "tests/support/test_game.h"
#include "ui/common/com_coin.h"
#include "ui/common/entry/boost_rows.h"

namespace quib {
namespace {

using UI::Common::UIComCoin;

TEST(CoinCounter, SparesTheNewestWhenAllAreUpdated) {
  TestGame game;
  const auto older = UIComCoin::CreateInstance();
  const auto newer = UIComCoin::CreateInstance();
  // Sets the older counter to 10 and leaves the newest at 0, so the 5 added next makes 15.
  UIComCoin::UpdateCoinWithoutTopCom(10);
  older->AddCoin(5);
  EXPECT_EQ(older->txtCoin->Text(), "15");
  EXPECT_EQ(newer->txtCoin->Text(), "0");
  newer->Dispose();
  EXPECT_EQ(UIComCoin::inst(), older);
}

TEST(CoinCounter, PlaysItsQueueInTurnAndThenRecounts) {
  TestGame game;
  int ends = 0;
  Message::AddListener(MsgType::COIN_FLY_END, {&game, [&] { ++ends; }});
  const auto counter = UIComCoin::CreateInstance();
  // Two tweens of 1 s played in turn end at 2 s: nothing is reported at 1.5 s, and one end for the
  // whole queue at 2.5 s. Played together they would have ended by 1 s.
  for (int i = 0; i < 2; ++i) counter->QueueTween(StartTween(*counter, 1, [] {}));
  counter->CheckTweenQuene();
  TestGame::SetCount(ItemType::COIN, 7);
  game.Wait(1.5);
  EXPECT_EQ(ends, 0);
  game.Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(counter->txtCoin->Text(), "7");
}

TEST(BoostRowsTest, TakeAlongWhatIsHeldAndSellWhatIsNot) {
  TestGame game;
  TestGame::SetCount(ItemType::LIFE, 0);
  auto& list = NewWidget<List>();
  list.SetSize({200, 600});
  // Taps go to a point on the screen, so the list needs a size and a place on the stage before
  // they can hit its rows.
  Singleton<Stage>().Root().AddChild(list);
  BoostRows rows;
  rows.Build(list);
  // Row 4 is tapped twice running, yet one entry is selected at the end, so a second tap must not
  // add the item again.
  for (const char* type : {"13", "4", "4", "7"}) {
    playtest::TapAt(game.Driver(), playtest::CentreOf(*list.FindChild(type)));
  }
  EXPECT_THAT(rows.Selected(), testing::ElementsAre(ItemCollectInfo{ItemType::BULLET_BAG, 30}));
  EXPECT_TRUE(TestGame::Shows(WindowId::EXCHANGE_ITEM));
}

}  // namespace
}  // namespace quib
