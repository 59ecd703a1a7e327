/*
 * Checks the game's own ads as a player meets them: which topics they show at a given progress,
 * when a video pays its reward, whether a banner covers buttons, and where no interstitial may
 * appear. The tests ask for ads through AdTool or by playing, then read the card or strip that the
 * shared HouseAds object holds. The widget helpers walk the visible tree to collect texts and
 * buttons. Most waits are there because an ad has to appear, or become available again, before the
 * next step.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/player/char_model.h"
#include "engine/host/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/label.h"
#include "engine/widgets/stage.h"
#include "outside/local/ad_pacing.h"
#include "outside/local/house_ads.h"
#include "services/ads/ad_tool.h"
#include "tests/flows/level_flow.h"

namespace quib {
namespace {

using outside::AdFormat;
using outside::HouseAds;
using testing::ElementsAre;
using testing::IsEmpty;

HouseAds& Network() { return Singleton<HouseAds>(); }

std::string Page(const Panel& view, std::string_view controller) {
  return view.FindController(controller)->SelectedPage();
}

Rect OnScreen(const Widget& widget) {
  // Both corners are converted, so position and scale on the stage are both taken into account.
  return Rect::Between(widget.LocalToStage({}), widget.LocalToStage(widget.Size()));
}

// The texts that a player can see, and the names of the buttons that show over `area`.
struct Seen {
  std::vector<std::string> texts;
  std::vector<std::string> buttonsOver;
};

void Look(const Panel& panel, const Rect& area, Seen& seen) {
  for (const Widget* child : panel.Children()) {
    // Skipping a hidden panel also skips all that is inside it.
    if (!child->Showing()) continue;
    if (const auto* label = dynamic_cast<const Label*>(child)) seen.texts.push_back(label->Text());
    if (dynamic_cast<const Button*>(child) && OnScreen(*child).Overlaps(area)) {
      seen.buttonsOver.push_back(child->name);
    }
    if (const auto* inner = dynamic_cast<const Panel*>(child)) Look(*inner, area, seen);
  }
}

std::vector<std::string> Texts(const Panel& view) {
  Seen seen;
  // The empty area is fine here because only the texts are used.
  Look(view, {}, seen);
  return seen.texts;
}

// A new player in the lobby, to whom every kind of ad may be shown.
class HouseAdsShown : public testing::Test {
 protected:
  HouseAdsShown() {
    TestGame::CompleteLevelsUpTo(101);
    game_.UnlockAds();
    game_.GoToLobby();
  }

  const outside::AdCard& AwaitCard() {
    // There may be no card until the ad shows, so the wait has to come before the card is read.
    game_.WaitUntil(&TestGame::ShowsAd);
    return *Network().Card();
  }
  // Only taps the spot; whether the ad closes is for the test to check.
  void TapClose() { playtest::TapAt(game_.Driver(), Network().Card()->CloseButton().Centre()); }
  Action Note(const std::string& what) {
    // Keeps its own copy of the text, since the callback runs after this call has returned. The
    // order in calls_ is the order in which the callbacks ran.
    return {&game_, [this, what] { calls_.push_back(what); }};
  }

  TestGame game_;
  std::vector<std::string> calls_;
};

struct Progress {
  int wonUpTo;
  std::set<std::string> open;     // The cards' topics.
  std::set<std::string> nextWin;  // Those that a card says the next win opens.
  std::set<std::string> videoWorlds;
};

// Each interstitial tells of another side of the game, and goes round them all; but only of what
// the player can reach, or of what the next win opens, saying so. Videos and the banner show only
// what is open.
TEST(HouseAdTopics, AreWhatThePlayerCanReachOrWhatTheNextWinOpens) {
  const std::set<std::string> withGreenfield{"greenfield", "heroes", "wheel"};
  for (const Progress& progress : {Progress{1, {"gifts"}, {}, {"beginner"}},
                                   Progress{4, {"gifts"}, withGreenfield, {"beginner"}},
                                   Progress{101,
                                            {"gifts", "greenfield", "boss", "heroes", "wheel"},
                                            {},
                                            {"beginner", "greenfield"}}}) {
    TestGame game;
    TestGame::CompleteLevelsUpTo(progress.wonUpTo);
    game.UnlockAds();
    AdTool& ads = AdTool::inst();
    std::vector<std::string> topics;
    std::set<std::string> open;
    std::set<std::string> nextWin;
    // Six shows are one more than the largest set of five topics, so each case goes round at least
    // once.
    for (int show = 0; show < 6; ++show) {
      ads.ShowIntAd("Home");
      game.WaitUntil(&TestGame::ShowsAd);
      const Panel& view = *Network().Card()->View();
      topics.push_back(Page(view, "topic"));
      (Page(view, "soon") == "next" ? nextWin : open).insert(topics.back());
      for (const std::string& text : Texts(view)) {
        EXPECT_FALSE(text.empty() || text.starts_with("LB_")) << topics.back() << ": " << text;
      }
      game.Run("closead");
      // The next interstitial can be asked for only when one is available again.
      game.WaitUntil([&] { return ads.IsNormalAvaiable(); });
    }
    EXPECT_EQ(open, progress.open) << progress.wonUpTo;
    EXPECT_EQ(nextWin, progress.nextWin) << progress.wonUpTo;
    const std::size_t sides = open.size() + nextWin.size();
    // With five topics, show 5 must repeat show 0; with four, shows 4 and 5 must repeat shows 0
    // and 1.
    for (std::size_t show = sides; show < topics.size(); ++show) {
      EXPECT_EQ(topics[show], topics[show - sides]) << "they go round, " << progress.wonUpTo;
    }

    for (int show = 0; show < 2; ++show) {
      ASSERT_TRUE(ads.ShowVideo("Shop", {}, {}));
      game.WaitUntil(&TestGame::ShowsAd);
      const Panel& view = *Network().Card()->View();
      EXPECT_TRUE(progress.videoWorlds.contains(Page(view, "world"))) << Page(view, "world");
      if (progress.wonUpTo < 5) EXPECT_EQ(Page(view, "hero"), "0");
      game.Run("closead \n wait 3.5 \n closead");
      game.WaitUntil([&] { return ads.IsRewardAvaiable(); });
    }
    for (int show = 0; show < 4; ++show) {
      ads.ShowBannerDefault("Pause");
      const outside::AdStrip* strip = Network().Strip(AdFormat::Banner);
      ASSERT_TRUE(strip && strip->View());
      const std::string line = Page(*strip->View(), "topic");
      // Before level 101 is won the banner may speak only of gifts or worlds; after that any line
      // will do.
      EXPECT_TRUE(progress.wonUpTo > 100 || line == "gifts" || line == "worlds") << line;
      ads.HideBannerDefault("Pause");
    }
  }
}

TEST_F(HouseAdsShown, TheVideoRunsItsHeroToThePrizeAndRewardsOnlyOnceItIsThere) {
  ASSERT_TRUE(AdTool::inst().ShowVideo("Shop", Note("reward"), Note("close")));
  const Panel& view = *AwaitCard().View();
  const std::string world = Page(view, "world");
  const Ref<Widget> runner = view.FindChild("scene/runner");
  const float start = runner->offset.x;

  game_.Wait(1.5);
  EXPECT_EQ(Page(view, "state"), "watching");
  // At 1.5 seconds the label still says 2, and the further 1.6 seconds below take the scene past
  // its end.
  EXPECT_EQ(view.FindChild("seconds").As<Label>()->Text(), "2");
  const float halfway = runner->offset.x;
  EXPECT_GT(halfway, start);
  TapClose();
  EXPECT_TRUE(TestGame::ShowsAd()) << "the scene has not reached its end";

  game_.Wait(1.6);
  EXPECT_EQ(Page(view, "state"), "done");
  EXPECT_TRUE(view.FindChild("scene/prize")->Showing());
  EXPECT_GT(runner->offset.x, halfway);
  EXPECT_THAT(calls_, IsEmpty()) << "the reward comes with the close";
  TapClose();
  EXPECT_FALSE(TestGame::ShowsAd());
  // The callbacks are given a moment to arrive after the close, the reward first.
  game_.Wait(0.1);
  EXPECT_THAT(calls_, ElementsAre("reward", "close"));

  game_.WaitUntil([] { return AdTool::inst().IsRewardAvaiable(); });
  ASSERT_TRUE(AdTool::inst().ShowVideo("Shop", Note("reward"), Note("close")));
  EXPECT_NE(Page(*AwaitCard().View(), "world"), world) << "the next video is in another world";
}

TEST(HouseBanner, TakesTheNextLineAtEachShowAndCoversNoButtonAtAnySize) {
  for (const auto [width, height] : {std::pair{1280, 720}, {2340, 1080}, {800, 600}}) {
    LevelFlow game;
    // Each size gets a game of its own, resized before any banner shows.
    Singleton<Screen>().Resize(width, height);
    game.UnlockAds();
    std::vector<std::string> lines;
    const auto expectClear = [&](WindowId window) {
      // Closes an ad that may lie over the window before waiting for the window itself.
      game.Run("closead \n until " + std::string(EnumName(window)) + " \n wait 0.5");
      const outside::AdStrip* strip = Network().Strip(AdFormat::Banner);
      // A failure here leaves only the lambda, so the test goes on with a line missing, and at()
      // below then throws instead of reading past the end.
      ASSERT_TRUE(strip && strip->View()) << EnumName(window);
      lines.push_back(Page(*strip->View(), "topic"));
      Seen seen;
      // The search starts at the root of the stage, so buttons of every showing window count, not
      // just those of the one on top.
      Look(Singleton<Stage>().Root(), strip->Area(), seen);
      EXPECT_THAT(seen.buttonsOver, IsEmpty()) << EnumName(window) << " at " << width;
    };
    game.Run("tap GAME btnPause");
    expectClear(WindowId::PAUSE);
    game.Run("tap PAUSE btnContinue \n wait 0.5");
    EXPECT_FALSE(Network().Strip(AdFormat::Banner));
    game.LoseLastLife();
    expectClear(WindowId::REVIVE);
    game.Run("tap REVIVE btnClose \n wait 0.5");
    expectClear(WindowId::FAILED);
    EXPECT_NE(lines.at(0), lines.at(1)) << "the banner came back with another line";
  }
}

// The places of the game, as it names them, where the player has asked for something else.
TEST(ShippedPacing, ShowsNoInterstitialWhereThePlayerAskedForSomethingElse) {
  TestGame game;
  TestGame::CompleteLevelsUpTo(101);
  game.UnlockAds();
  outside::AdPacing pacing = outside::AdPacing::Shipped();
  EXPECT_THAT(pacing.gapSeconds, testing::AllOf(testing::Ge(120), testing::Le(600)));
  // With the shipped gap of at least 120 seconds, time alone could keep the ads away and the
  // checks below would prove nothing.
  pacing.gapSeconds = 0;  // For the caps alone.
  Network().SetPacing(pacing);
  // Each script starts in the window where the one before it ended, so the order of these calls
  // matters.
  const auto expectNone = [&](const char* asked, const std::string& script) {
    game.Run(script + "\n wait 0.5");
    EXPECT_FALSE(TestGame::ShowsAd()) << asked;
  };

  expectNone("Play", "tap HOME btnPlay");
  expectNone("the settings", "until LOBBY \n tap LOBBY btnSetting \n until SETTING");
  expectNone("quitting", "tap SETTING btnReturn \n down back \n up back \n until EXIT");
  expectNone("the pause", "tap EXIT btnNo \n level 102 \n tap GAME btnPause \n until PAUSE");
  expectNone("a restart", "tap PAUSE btnRestart \n tap ENTER_LEVEL btnPlay2 \n until LOADGAME");
  game.Run("until GAME \n wait 1");
  EXPECT_FALSE(TestGame::ShowsAd()) << "a restart, as the level starts";

  game.WinLevel();
  game.Run("tap FIRST_REWARD btnNoAd \n until COMPLETE \n wait 0.5");
  // Shows that an interstitial was able to appear in this game, so the silence before was not for
  // lack of ads.
  EXPECT_TRUE(TestGame::ShowsAd()) << "a win still brings one";
}

}  // namespace
}  // namespace quib
