/*
 * Plays the prize roulette that opens when the hero butts a boss's ad brick. Watching the video
 * sets a light running over the slots, and the slot where it stops must match both the claim
 * window and the item sent to the level by message. The fixture listens for that message and keeps
 * each item, so a test can tell a prize given to the level from one added to the inventory.
 * Closing the window without a video must leave the brick usable.
 */
#include <gtest/gtest.h>

#include <optional>

#include "framework/messages/message.h"
#include "tests/flows/level_flow.h"
#include "tests/flows/prizes.h"
#include "ui/lobby/ad_boss_reward_window.h"

namespace quib {
namespace {

using enum WindowId;

// A boss's ad brick right above the hero.
constexpr char kCourse[] =
    "X = AdBrick kind=boss\n"
    "|    X                                      \n"
    "|                                           \n"
    "|                                           \n"
    "|                                           \n"
    "|    H                        D             \n"
    "|###########################################";

class AdRoulette : public testing::Test {
 protected:
  AdRoulette() {
    game.UnlockAds();
    Message::AddListener(MsgType::ITEM_COLLECT, {&game, [this](const ItemCollectInfo& item) {
                                                   collected.push_back(item);
                                                 }});
  }

  // The last second lets the hero come down and the window open, if the brick still offers one.
  void Butt() { game.Run("down jump \n wait 0.2 \n up jump \n wait 1"); }

  // The slot lit now, or -1 when the window isn't shown.
  static int Lit() {
    const auto window = playtest::ShownWindow(AD_BOSS_REWARD).As<ADBossRewardWindow>();
    return window ? window->Ui()->itemIndex->SelectedIndex() : -1;
  }

  LevelFlow game{kCourse};
  std::vector<ItemCollectInfo> collected;
};

TEST_F(AdRoulette, AVideoLightsAPrizeAndTheLevelGetsWhatTheRouletteShowed) {
  const Holdings before = Held();
  Butt();
  ASSERT_TRUE(TestGame::Shows(AD_BOSS_REWARD));
  EXPECT_FALSE(LevelFlow::Playing());
  const Vec2 video = playtest::AwaitWidget(game.Driver(), AD_BOSS_REWARD, "btnAD");
  playtest::TapAt(game.Driver(), video);
  // The second tap on the same spot must not lead to a second prize.
  playtest::TapAt(game.Driver(), video);
  game.Run("closead");

  // The light runs until the window goes; the prize is the slot it stopped on.
  int last = -1;
  std::string lastText;
  game.WaitUntil(
      [&] {
        // Looked at on each poll, since the window is gone by the time the prize shows. The check
        // for -1 keeps the last slot seen from being overwritten then.
        if (const int lit = Lit(); lit >= 0) {
          last = lit;
          lastText = TestGame::Text(AD_BOSS_REWARD, "txt" + std::to_string(lit));
        }
        return TestGame::Shows(CLAIM_REWARD);
      },
      4);
  ASSERT_GE(last, 0);
  const ShownPrize shown = Claimed();
  EXPECT_EQ(TimesText(shown.count), lastText);
  // The level has its item before the claim button is tapped, and the count is checked again at
  // the end, so claiming must not send another.
  ASSERT_EQ(collected.size(), 1U);
  EXPECT_EQ(collected[0], (ItemCollectInfo{static_cast<ItemType>(shown.Type()), shown.count}));

  game.Run("tap CLAIM_REWARD btnClaim \n wait 0.5");
  EXPECT_TRUE(LevelFlow::Playing());
  EXPECT_EQ(Change(before), Holdings{}) << "the prize is the level's, not the inventory's";
  Butt();
  EXPECT_FALSE(TestGame::Shows(AD_BOSS_REWARD)) << "the brick is used up";
  EXPECT_EQ(collected.size(), 1U);
}

TEST_F(AdRoulette, ClosedWithoutAVideoItGivesNothingAndTheBrickOffersItAgain) {
  // The second round shows that closing the window didn't use up the brick.
  for (int offer = 0; offer < 2; ++offer) {
    Butt();
    ASSERT_TRUE(TestGame::Shows(AD_BOSS_REWARD)) << offer;
    game.Run("tap AD_BOSS_REWARD btnClose \n wait 0.5");
    EXPECT_TRUE(LevelFlow::Playing());
  }
  EXPECT_TRUE(collected.empty());
}

}  // namespace
}  // namespace quib
