/*
 * Checks how the house ad network spaces out full-screen ads and limits them by placement. The
 * Paced fixture starts the network with a given pacing and notes each load, and its helpers
 * measure in simulated seconds how long an ad takes to become ready. Being loaded and being
 * allowed to show are separate: an empty placement asks about the first, a named one about both.
 * Capped reuses the fixture with no gap, so that the caps alone decide.
 */
#include <gmock/gmock.h>

#include "engine/core/value.h"
#include "engine/host/input.h"
#include "outside/local/house_ads.h"
#include "tests/support/test_engine.h"

namespace outside {
namespace {

using engine::Singleton;
using Type = AdEvent::Type;

constexpr char kUnit[] = "unit";
constexpr float kGap = 60;
constexpr char kPlacement[] = "LOBBY";

// The house network started, with the events of both full-screen formats noted.
class Paced : public testing::Test {
 protected:
  explicit Paced(AdPacing pacing = {.gapSeconds = kGap, .placementCaps = {}}) {
    // The pacing is set before Start because the gap also counts from the start.
    Network().SetPacing(std::move(pacing));
    Network().Start([] {});
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
      // The format is captured by value, as the loop variable is gone by the time an event
      // arrives.
      Network().Subscribe(format, [this, format](const AdEvent& event) {
        if (event.type == Type::Loaded) loaded.push_back(format);
      });
    }
    engine.RunFrames(1);
  }

  static HouseAds& Network() { return Singleton<HouseAds>(); }
  static bool Ready(AdFormat format, const std::string& placement = kPlacement) {
    return Network().IsReady(format, kUnit, placement);
  }

  // Shows one that is ready, and closes it once it may be closed.
  void Watch(AdFormat format, const std::string& placement = kPlacement) {
    // A failed ASSERT leaves this method but not the test that called it, so later checks there
    // may fail as a consequence.
    ASSERT_TRUE(Ready(format, placement));
    Network().Show(format, kUnit, placement);
    engine.RunFrames(1);
    ASSERT_TRUE(Network().Card());
    engine.Run(HouseAds::kVideoSeconds);
    Singleton<engine::Input>().PostKey(engine::Key::Escape, true);
    engine.RunFrames(2);
    ASSERT_FALSE(Network().Card());
  }

  // Loads one as the game does after every show, and says how long until it may show at the
  // placement, or until it has loaded when none is named.
  float SecondsUntilReady(AdFormat format, const std::string& placement = kPlacement) {
    Network().Load(format, kUnit);
    float waited = 0;
    // The limit of twice the gap ends the loop for an ad that does not become ready; the result is
    // then about 120. An ad that is ready at once gives 0.
    for (; !Ready(format, placement) && waited < 2 * kGap; waited += engine.frameSeconds) {
      engine.RunFrames(1);
    }
    return waited;
  }

  engine::TestEngine engine;
  std::vector<AdFormat> loaded;
};

TEST_F(Paced, HoldsInterstitialsBackForTheGapAfterTheStartAndAfterEveryFullScreenAd) {
  EXPECT_NEAR(SecondsUntilReady(AdFormat::Interstitial, ""), HouseAds::kLoadSeconds, 0.1)
      << "loads are not held back, or the game, seeing none loaded, would ask again and again";
  // The gap has been running since the start, so the loading time already waited is taken off it.
  EXPECT_NEAR(SecondsUntilReady(AdFormat::Interstitial), kGap - HouseAds::kLoadSeconds, 0.1);
  EXPECT_NEAR(SecondsUntilReady(AdFormat::Rewarded), HouseAds::kLoadSeconds, 0.1)
      << "a video is never held back";
  // The second call asked for a load while one was already loaded, and that too is answered with
  // an event.
  EXPECT_EQ(std::ranges::count(loaded, AdFormat::Interstitial), 2) << "one event a load";

  Watch(AdFormat::Interstitial);
  EXPECT_NEAR(SecondsUntilReady(AdFormat::Interstitial), kGap, 0.1);

  engine.Run(kGap - 10);
  Watch(AdFormat::Rewarded);
  EXPECT_TRUE(Ready(AdFormat::Interstitial, "")) << "it stays loaded";
  EXPECT_FALSE(Ready(AdFormat::Interstitial)) << "but waits for the gap after the video too";
  // 59 seconds after the video closed the gap still holds; with 1.1 more it is 60.1 and over.
  engine.Run(kGap - 1);
  EXPECT_FALSE(Ready(AdFormat::Interstitial));
  engine.Run(1.1f);
  EXPECT_TRUE(Ready(AdFormat::Interstitial));
}

class Capped : public Paced {
 protected:
  Capped() : Paced({.gapSeconds = 0, .placementCaps = {{"PAUSE", 0}, {"LevelComplete", 1}}}) {}
};

TEST_F(Capped, ShowsAtEachPlacementOnlyAsOftenAsItsCapSays) {
  SecondsUntilReady(AdFormat::Interstitial);
  EXPECT_FALSE(Ready(AdFormat::Interstitial, "PAUSE"));
  Network().Show(AdFormat::Interstitial, kUnit, "PAUSE");
  engine.RunFrames(1);
  EXPECT_FALSE(Network().Card()) << "nor does it show when asked regardless";
  EXPECT_TRUE(Ready(AdFormat::Interstitial)) << "and it stays loaded";

  Watch(AdFormat::Interstitial, "LevelComplete");
  // Another ad is loaded here, so the refusal that follows is due to the used-up cap and not to a
  // lack of ads, as LOBBY then shows.
  SecondsUntilReady(AdFormat::Interstitial);
  EXPECT_FALSE(Ready(AdFormat::Interstitial, "LevelComplete"));
  EXPECT_TRUE(Ready(AdFormat::Interstitial, "LOBBY")) << "a placement without a cap";
}

TEST(AdPacing, ReadsItsSettingsAndRefusesAMisspeltOne) {
  const AdPacing pacing =
      AdPacing::FromJson(engine::Value::Parse(R"({"gapSeconds": 90, "placementCaps": {"A": 2}})"));
  EXPECT_EQ(pacing.gapSeconds, 90);
  EXPECT_EQ(pacing.placementCaps.at("A"), 2);
  // An unknown key must throw, or a misspelt setting would quietly leave its default in force.
  EXPECT_ANY_THROW(AdPacing::FromJson(engine::Value::Parse(R"({"gap": 90})")));
}

}  // namespace
}  // namespace outside
