/*
 * Spins the lobby's bet wheel and checks price, prize and inventory against what the player sees.
 * The fixture opens the wheel with enough gems, and a spin then runs in a fixed order: Spin,
 * UnderPointer if the slot matters, Take, and a comparison of the holdings before and after.
 * Derived fixtures replace the shipped weights, so that only chosen slots can be drawn. The later
 * tests close the wheel while it turns, and check that its prize is paid exactly once.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/config/cfg_managers.h"
#include "data/player/login_reward_model.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/panel.h"
#include "tests/flows/prizes.h"
#include "ui/lobby/bet_window.h"

namespace quib {
namespace {

using enum WindowId;

// Plain numbers, to compare with ShownPrize::Type() and to index Holdings.
constexpr int kGem = static_cast<int>(ItemType::GEM);
constexpr int kHeroPiece2 = static_cast<int>(ItemType::HERO_PIECE_2);

// The shipped wheel's eight slots, each with the given chance of being drawn.
std::string Slots(const std::array<int, 8>& weights) {
  // Each entry is item type, count and the type paid once the hero's pieces are complete: slot 5
  // gives three of type 202, later three of type 11.
  constexpr std::array<std::array<int, 3>, 8> kSlots = {{{11, 4, 11},
                                                         {202, 1, 15},
                                                         {12, 6, 12},
                                                         {7, 1, 7},
                                                         {11, 2, 11},
                                                         {202, 3, 11},
                                                         {13, 1, 13},
                                                         {4, 1, 4}}};
  std::string tables;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const auto [type, count, typeAfterMax] = kSlots[i];
    // Doubled braces print as single ones, so slot 5 with weight 10 becomes "bets { nId: 5
    // itemType: 202 count: 3 weight: 10 itemTypeAfterMax: 11 }".
    tables +=
        fmt::format("bets {{ nId: {} itemType: {} count: {} weight: {} itemTypeAfterMax: {} }}\n",
                    i, type, count, weights[i], typeAfterMax);
  }
  return tables;
}

class Wheel : public testing::Test {
 protected:
  explicit Wheel(const std::string& tables = "") : game({.tables = tables}) {
    TestGame::CompleteLevelsUpTo(5);
    // The price doubles with each spin, so the eight spins of the longest fixed run cost 1 + 2 +
    // ... + 128 = 255 gems, which 500 covers even if nothing is won back.
    TestGame::SetCount(ItemType::GEM, 500);
    game.GoToLobby();
    Open();
  }

  void Open() { game.Run("tap LOBBY btnBet \n until BET \n wait 0.5"); }
  void Close() { game.Run("tap BET CloseBtn \n wait 0.5"); }

  static int Cost() { return std::stoi(TestGame::Text(BET, "BetBtn/txt")); }

  static ShownPrize Slot(int slot) {
    const std::string face = "circle_bg/";
    return {IconOf(BET, face + "pont" + std::to_string(slot)),
            CountIn(TestGame::Text(BET, face + "txt" + std::to_string(slot)))};
  }
  static ShownPrize UnderPointer() {
    // Slots are 45 degrees apart: a rotation of 270 gives slot 6. Just short of a full turn, 359.9
    // rounds to 8, which the remainder brings back to slot 0.
    const float turned = std::fmod(playtest::FindWidget(BET, "circle_bg")->rotation, 360.0f);
    return Slot(static_cast<int>(std::lround(turned / 45)) % 8);
  }

  // Taps the spin button as fast as a player can, and waits for the wheel to stop.
  void Spin() {
    const Vec2 button = playtest::AwaitWidget(game.Driver(), BET, "BetBtn");
    // The extra taps must neither charge again nor start another spin; the callers' comparison of
    // holdings would show it.
    for (int i = 0; i < 3; ++i) playtest::TapAt(game.Driver(), button);
    game.WaitUntil([] { return TestGame::Shows(CLAIM_REWARD); }, 4);
  }

  // Takes what the claim window offers, doubled by a video if asked, and gives what it showed.
  ShownPrize Take(bool doubled = false) {
    // A plain prize has btnClaim. Without it the window offers a video, and the choice is between
    // btnDouble and btnNoAd.
    const bool isOffer = !playtest::FindWidget(CLAIM_REWARD, "btnClaim")->Showing();
    const char* button = !isOffer ? "btnClaim" : doubled ? "btnDouble" : "btnNoAd";
    const Vec2 at = playtest::AwaitWidget(game.Driver(), CLAIM_REWARD, button);
    // Read before the tap, because the window may be gone after it. The second tap checks that a
    // prize can't be claimed twice.
    ShownPrize shown = Claimed();
    playtest::TapAt(game.Driver(), at);
    playtest::TapAt(game.Driver(), at);
    if (doubled) {
      // Gems fly in, so the window stays long enough to show what the video made of them.
      game.Run("closead \n wait 0.2");
      shown = Claimed();
    }
    game.WaitUntil([] { return !TestGame::Shows(CLAIM_REWARD); }, 3);
    return shown;
  }

  // The change of the inventory that a spin of that price and that prize make.
  static Holdings Expected(int cost, const ShownPrize& prize) {
    // Price and prize can both be gems: a spin for 1 that wins 4 gives a change of 3.
    Holdings change{{kGem, -cost}};
    change[prize.Type()] += prize.count;
    // A spin for 4 that wins 4 gems changes nothing, and Change() lists no item that stayed the
    // same, so the zero entry has to go.
    if (change[kGem] == 0) change.erase(kGem);
    return change;
  }

  TestGame game;
};

TEST_F(Wheel, ThePrizesStandUprightWhileItTurnsAndWhereItStops) {
  const auto upright = [] {
    const float wheel = playtest::FindWidget(BET, "circle_bg")->rotation;
    for (int slot = 0; slot < BetWindow::kSlotCount; ++slot) {
      for (const char* const part : {"circle_bg/txt", "circle_bg/pont"}) {
        const std::string path = part + std::to_string(slot);
        // A part is upright when its own rotation cancels the wheel's, give or take full turns:
        // with the wheel at 30, both -30 and 330 pass.
        EXPECT_NEAR(std::remainder(playtest::FindWidget(BET, path)->rotation + wheel, 360.0f), 0,
                    0.01f)
            << path << " at " << wheel;
      }
    }
  };
  upright();
  playtest::TapAt(game.Driver(), playtest::AwaitWidget(game.Driver(), BET, "BetBtn"));
  // One second in, the wheel is still turning, so this looks at the prizes in mid-spin.
  game.Wait(1);
  upright();
  game.WaitUntil([] { return TestGame::Shows(CLAIM_REWARD); }, 4);
  upright();
}

TEST_F(Wheel, EachSpinCostsTwiceTheLastAndPaysTheSlotUnderThePointer) {
  for (const int cost : {1, 2, 4, 8, 16}) {
    ASSERT_EQ(Cost(), cost);
    const Holdings before = Held();
    Spin();
    const ShownPrize stopped = UnderPointer();
    const ShownPrize shown = Take();
    EXPECT_EQ(shown.icon, stopped.icon) << cost;
    EXPECT_EQ(shown.count, stopped.count) << cost;
    EXPECT_EQ(Change(before), Expected(cost, stopped)) << cost;
    EXPECT_EQ(TestGame::Text(BET, "comGEM/txtCnt"), std::to_string(TestGame::Count(ItemType::GEM)));
  }
  Close();
  // After a day away the price starts again at 1.
  game.Run("suspend 86400");
  Open();
  EXPECT_EQ(Cost(), 1);
}

class RiggedWheel : public Wheel {
 protected:
  // Only the doubled gems of slot 0, the hero piece of slot 1 and the life of slot 3 can be won.
  RiggedWheel() : Wheel(Slots({20, 6, 0, 10, 0, 0, 0, 0})) { game.UnlockAds(); }
};

TEST_F(RiggedWheel, AHeroPieceKeepsTheDoubledGemsAwayForThreeSpins) {
  std::vector<int> won;
  bool doubled = false;
  for (int spin = 0; spin < 8; ++spin) {
    const Holdings before = Held();
    const int cost = Cost();
    Spin();
    const ShownPrize stopped = UnderPointer();
    // Takes the video for the first gem prize, refuses it for the second, and so on, so both ways
    // of claiming are used.
    if (stopped.Type() == kGem) doubled = !doubled;
    const ShownPrize shown = Take(doubled && stopped.Type() == kGem);
    // Slot 0 holds 4 gems, which the video makes 8.
    EXPECT_EQ(shown.count, stopped.Type() == kGem && doubled ? 8 : stopped.count);
    EXPECT_EQ(Change(before), Expected(cost, shown)) << spin;
    won.push_back(stopped.Type());
  }
  // Without at least one piece and one gem prize among the eight spins, the loop below would prove
  // nothing.
  ASSERT_NE(std::ranges::count(won, kHeroPiece2), 0) << testing::PrintToString(won);
  ASSERT_NE(std::ranges::count(won, kGem), 0) << testing::PrintToString(won);
  for (std::size_t i = 0; i < won.size(); ++i) {
    if (won[i] != kHeroPiece2) continue;
    // A piece won at spin 2 rules out gems at spins 3, 4 and 5; the minimum stops the range at the
    // last spin.
    for (std::size_t after = i + 1; after < std::min(won.size(), i + 4); ++after) {
      EXPECT_NE(won[after], kGem) << "spin " << after;
    }
  }
}

class Hero2Wheel : public Wheel {
 protected:
  // Only the three pieces of hero 2 in slot 5, whose replacement is three gems.
  Hero2Wheel() : Wheel(Slots({0, 0, 0, 0, 0, 10, 0, 0})) {}
};

TEST_F(Hero2Wheel, ItsPiecesFreeHero2AndThenEverySlotPaysItsReplacement) {
  const int needed = HeroCfgManager::inst().GetHeroConfig(2)->maxPiecesCount;
  while (TestGame::Count(ItemType::HERO_PIECE_2) < needed) {
    // The hero must stay locked as long as any piece is missing.
    ASSERT_FALSE(LoginRewardModel::inst().isHero2Unlocked.Get());
    const Holdings before = Held();
    const int cost = Cost();
    Spin();
    const ShownPrize shown = Take();
    EXPECT_EQ(shown.Type(), kHeroPiece2);
    EXPECT_EQ(Change(before), Expected(cost, shown));
  }

  // The last pieces free hero 2, who is shown chosen in place of the wheel.
  game.Run("until HERO_SELECT \n wait 0.5");
  EXPECT_FALSE(TestGame::Shows(BET));
  EXPECT_TRUE(LoginRewardModel::inst().isHero2Unlocked.Get());
  EXPECT_EQ(LoginRewardModel::inst().heroSelectIndex.Get(), 2);
  // The unlock is reported once, however many spins it took.
  EXPECT_EQ(std::ranges::count(game.events, "hero2_unlock"), 1);
  game.Run("tap HERO_SELECT btnClose \n wait 0.5");
  EXPECT_TRUE(playtest::FindWidget(LOBBY, "topBar")->visible);
  Open();
  // Looks at all eight faces, including those whose weight keeps them from being drawn.
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(Slot(slot).Type(), BetCfgManager::inst().GetConfig(slot)->itemTypeAfterMax) << slot;
  }
  for (int spin = 0; spin < 2; ++spin) {
    const Holdings before = Held();
    const int cost = Cost();
    Spin();
    const ShownPrize stopped = UnderPointer();
    const ShownPrize shown = Take();
    EXPECT_EQ(shown.Type(), kGem);
    EXPECT_EQ(shown.count, stopped.count);
    EXPECT_EQ(Change(before), Expected(cost, shown)) << spin;
  }
}

TEST_F(Wheel, APrizeWonAfterClosingIsPaidOnceAtTheNextOpening) {
  const Holdings before = Held();
  game.Run("tap BET BetBtn \n wait 1");
  Close();
  game.Wait(3);
  EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
  // The price is taken when the spin starts, so closing the wheel leaves the player one gem down
  // with the prize still to come.
  EXPECT_EQ(Change(before), (Holdings{{kGem, -1}}));

  Open();
  game.WaitUntil([] { return TestGame::Shows(CLAIM_REWARD); }, 2);
  const ShownPrize shown = Take();
  EXPECT_EQ(Change(before), Expected(1, shown));
  // The price has doubled once, so the unfinished spin counted as one.
  EXPECT_EQ(Cost(), 2);

  // Opening the wheel once more must not bring back the prize already taken.
  Close();
  Open();
  game.Wait(1);
  EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
  EXPECT_EQ(Change(before), Expected(1, shown));
}

class DoubledGemsWheel : public Wheel {
 protected:
  // Only the doubled gems of slot 0 can be won.
  DoubledGemsWheel() : Wheel(Slots({10, 0, 0, 0, 0, 0, 0, 0})) { game.UnlockAds(); }
};

// The video's offer belongs to the spin that the player watched.
TEST_F(DoubledGemsWheel, DoubledGemsWonAfterClosingArePaidWithoutTheOffer) {
  const Holdings before = Held();
  game.Run("tap BET BetBtn \n wait 1");
  Close();
  game.Wait(3);
  Open();
  game.WaitUntil([] { return TestGame::Shows(CLAIM_REWARD); }, 2);
  // A visible btnClaim means there is no video to choose, so Take() goes the plain way and gets
  // the undoubled 4.
  EXPECT_TRUE(playtest::FindWidget(CLAIM_REWARD, "btnClaim")->Showing());
  const ShownPrize shown = Take();
  EXPECT_EQ(shown.count, 4);
  EXPECT_EQ(Change(before), Expected(1, shown));
}

TEST_F(Wheel, OpenedAgainWhileTheClosedWheelTurnsItShowsThePrizeWhenItStops) {
  const Holdings before = Held();
  game.Run("tap BET BetBtn \n wait 0.5");
  Close();
  Open();
  // The first spin is still turning, so this tap must not buy another. The price of 2 and the
  // change for a single spin of 1 confirm it below.
  game.Run("tap BET BetBtn");
  EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
  game.WaitUntil([] { return TestGame::Shows(CLAIM_REWARD); }, 3);
  const ShownPrize shown = Take();
  EXPECT_EQ(Change(before), Expected(1, shown));
  EXPECT_EQ(Cost(), 2);
  Close();
  Open();
  game.Wait(1);
  EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
  EXPECT_EQ(Change(before), Expected(1, shown));
}

TEST_F(Wheel, WithoutTheGemsForASpinItOffersTheShopInstead) {
  struct Case {
    int gems;
    int spinsToday;
    const char* cost;
  };
  // Spins counted in an edited file make the largest price, not a negative one.
  for (const auto& [gems, spinsToday, cost] : {Case{0, 0, "1"}, Case{500, 40, "2147483647"}}) {
    // The wheel is closed while gems and spin count are changed, and opening it again makes the
    // button show the new price.
    Close();
    TestGame::SetCount(ItemType::GEM, gems);
    // The count belongs to a date, so the date is set to now for the spins to count as today's.
    LoginRewardModel::inst().betDate.Set(LoginRewardModel::GetTime());
    LoginRewardModel::inst().betCount.Set(spinsToday);
    Open();
    const Holdings before = Held();
    // The three seconds would let a spin started by mistake turn the wheel away from 0 and show up
    // in the checks below.
    game.Run("tap BET BetBtn \n until EXCHANGE_ITEM \n wait 3");
    EXPECT_FALSE(TestGame::Shows(CLAIM_REWARD));
    EXPECT_EQ(TestGame::Text(BET, "BetBtn/txt"), cost);
    EXPECT_EQ(playtest::FindWidget(BET, "circle_bg")->rotation, 0);
    EXPECT_EQ(Change(before), Holdings{});
    game.Run("tap EXCHANGE_ITEM btnClose \n wait 0.5");
  }
}

}  // namespace
}  // namespace quib
