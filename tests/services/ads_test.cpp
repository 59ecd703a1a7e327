/*
 * Checks the game's own ad rules, through AdTool and ADManager, against the house network. The
 * fixture starts the service with the network's pacing off; a test then loads and unlocks formats,
 * shows ads, and works their cards by touch or key. Outcomes are read from the callbacks noted in
 * calls, from recorded analytics events and from what the network has on screen. The rule behind
 * many cases is that the caller's flow goes on exactly once, whether or not an ad was shown.
 */
#include "engine/host/input.h"
#include "engine/host/preferences.h"
#include "framework/messages/message.h"
#include "outside/local/house_ads.h"
#include "services/ads/ad_define.h"
#include "services/ads/ad_hub.h"
#include "services/ads/ad_manager.h"
#include "tests/services/services_fixture.h"

namespace quib {
namespace {

using outside::AdFormat;
using outside::HouseAds;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Outage = HouseAds::Outage;

class Ads : public ServicesTest {
 protected:
  Ads() {
    Network().SetPacing({});  // These are the game's rules; the network's pacing has its own.
    StartService();
  }

  static AdTool& Tool() { return AdTool::inst(); }
  static HouseAds& Network() { return Singleton<HouseAds>(); }

  void StartAds() {
    Tool().Init();
    Tool().RequestDefault("Init");
    game.Run(1);
  }

  // Interstitials and rewarded videos are unlocked separately, and both are loaded by now, so a
  // test can show either at once.
  void StartUnlocked() {
    StartAds();
    Tool().UnlockAd();
    Tool().UnlockRewardAd();
  }

  void Tap(Vec2 position) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      // A touch is a press and a release. The frames that follow let the card and the game react
      // before the caller checks anything.
      Singleton<Input>().PostTouch({Touch::kMouse, phase, position});
    }
    game.RunFrames(3);
  }
  void TapClose() {
    ASSERT_TRUE(Network().Card());
    Tap(Network().Card()->CloseButton().Centre());
  }

  Action Note(const std::string& what) {
    // The text is copied into the action, which may run long after the argument is gone.
    return {&game, [this, what] { calls.push_back(what); }};
  }
  bool ShowVideo() { return Tool().ShowVideo("Shop", Note("reward"), Note("close")); }

  // Whole seconds from the next failed load until the manager asks again.
  int SecondsUntilRetry(const std::string& status) {
    EXPECT_TRUE(game.RunUntil([&] { return status == ADManager::LoadStatusError; }));
    const double failedAt = Time().now;
    game.RunUntil([&] { return status == ADManager::LoadStatusLoading; }, 100);
    return static_cast<int>(std::lround(Time().now - failedAt));
  }

  std::vector<std::string> calls;
};

TEST_F(Ads, ANewPlayerSeesNoneButEveryFlowGoesOn) {
  StartAds();
  // The formats are loaded, so what is refused below is refused because it is locked and not
  // because there is nothing to show.
  ASSERT_TRUE(Tool().IsNormalAvaiable() && Tool().IsRewardAvaiable() && Tool().IsBannerAvaiable());
  Tool().ShowIntAd("Home", Note("go on"));
  Tool().ShowAppresume();
  Tool().ShowBannerDefault("Pause");
  EXPECT_FALSE(ShowVideo());
  EXPECT_FALSE(game.Logged("tip ")) << "a locked video says nothing";
  EXPECT_THAT(calls, ElementsAre("go on"));
  game.Run(1);
  EXPECT_FALSE(Tool().IsShowing() || Network().Card() || Network().IsOnScreen(AdFormat::Banner));
  EXPECT_THAT(Recorded("AD_Require"), IsEmpty());
}

TEST_F(Ads, UnlockingRequestsOnceAndOutlastsTheRun) {
  Tool().Init();
  Tool().UnlockAd();
  Tool().UnlockAd();
  const auto request = [](const std::string& unit) {
    return R"({"adunit":")" + unit + R"(","source":"FirstUnlock","loadTime":"-0.001","msg":""})";
  };
  const ADDefine& units = ADDefine::inst();
  // Two unlocks give one set of requests, and ElementsAre also fixes their order.
  EXPECT_THAT(Recorded("AD_Request"),
              ElementsAre(request(units.AD_UNIT_NATIVE_CARD), request(units.AD_UNIT_NATIVE_BANNER),
                          request(units.AD_UNIT_INT_NORMAL), request(units.AD_UNIT_INT_RESUME)));
  game.Restart();
  EXPECT_TRUE(Tool().IsAdUnlock());
  // Unlocking the interstitials leaves the rewarded videos locked.
  EXPECT_FALSE(Tool().IsRewardUnlock());
}

// While the network paces shows, the game's rules ask it for no more than without pacing.
TEST_F(Ads, AnInterstitialHeldBackByThePacingIsLoadedOnceAndTheFlowGoesOn) {
  Network().SetPacing({.gapSeconds = 60, .placementCaps = {}});
  StartUnlocked();
  // The start and the three levels take about four seconds, well inside the gap of 60, so the
  // interstitial loaded at first is still waiting when it is asked for below.
  for (int level = 0; level < 3; ++level) {
    Tool().RequestDefault("LevelStart");
    game.Run(1);
  }
  EXPECT_EQ(std::ranges::count_if(
                Recorded("AD_Request"),
                [](const std::string& request) {
                  return request.find(ADDefine::inst().AD_UNIT_INT_NORMAL) != std::string::npos ||
                         request.find(ADDefine::inst().AD_UNIT_INT_RESUME) != std::string::npos;
                }),
            1)
      << "the interstitial, loaded at the start, is not asked for again";

  Tool().ShowIntAd("LOBBY", Note("go on"));
  game.RunFrames(1);
  EXPECT_THAT(calls, ElementsAre("go on"));
  EXPECT_FALSE(Network().Card());
  // These 60 seconds, on top of those already gone, carry the time past the gap, and the same ad
  // may now show.
  game.Run(60);
  Tool().ShowIntAd("LOBBY", Note("after the gap"));
  game.RunFrames(1);
  EXPECT_TRUE(Network().Card());
}

TEST_F(Ads, AnInterstitialTakesTheInputUntilItIsClosedAndReportsOnce) {
  StartUnlocked();
  // Notes a touch that gets past the card. The tap in the middle of the screen must not appear in
  // calls while the ad is up, and the same tap must once it is closed.
  Singleton<Input>().onTouch.Add({&game, [&] { calls.emplace_back("game touched"); }});
  Message::AddListener(MsgType::ADS_WATCH_CHANGE,
                       {&game, [&](bool on) { calls.emplace_back(on ? "watch" : "unwatch"); }});
  Tool().ShowIntAd("", Note("close"));
  game.RunFrames(1);
  Tap({640, 360});
  Tool().RequestDefault("while it shows");
  game.Run(2);
  EXPECT_TRUE(Tool().IsShowing());
  EXPECT_THAT(calls, ElementsAre("watch")) << "told as it comes up, for the game to hold its clock";

  TapClose();
  // The impression comes with the end. Every later load repeats the clean-up, but not the
  // caller's action.
  EXPECT_THAT(calls, ElementsAre("watch", "watch", "close", "unwatch", "unwatch", "unwatch"));
  EXPECT_FALSE(Tool().IsShowing());
  game.Run(2);
  EXPECT_TRUE(Tool().IsNormalAvaiable());
  EXPECT_EQ(std::ranges::count(calls, "close"), 1);
  // The placement was an empty string, which is recorded as the word null.
  EXPECT_THAT(Recorded("AD_Show"), ElementsAre(HasSubstr(R"("source":"null")")));
  Tap({640, 360});
  EXPECT_EQ(calls.back(), "game touched");
}

TEST_F(Ads, AVideoMustBeWatchedThenRewardsBeforeItCloses) {
  StartUnlocked();
  ASSERT_TRUE(ShowVideo());
  // At 2.5 seconds the close button must do nothing: neither reward nor close may be noted. A
  // further 0.6 brings the video past its end, and from then on Escape closes it.
  game.Run(2.5f);
  TapClose();
  EXPECT_THAT(calls, IsEmpty());

  game.Run(0.6f);
  Singleton<Input>().PostKey(Key::Escape, true);
  game.RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("reward", "close"));
  EXPECT_FALSE(Tool().IsShowing());
  // A video that is unlocked but not loaded gives the player a tip, unlike a locked one, which is
  // refused in silence.
  EXPECT_FALSE(ShowVideo()) << "the next one is still loading";
  EXPECT_TRUE(game.Logged("tip No video is ready."));
  game.Run(2);
  EXPECT_TRUE(Tool().IsRewardAvaiable());
  EXPECT_THAT(calls, ElementsAre("reward", "close"));
}

TEST_F(Ads, AFailedDisplayClosesAtOnceWithoutRewardOrImpression) {
  // The ads load before the outage is set, so it is the display that fails and not the load.
  StartUnlocked();
  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    Network().SetOutage(format, Outage::Display);
  }
  Tool().ShowIntAd("Home", Note("go on"));
  game.RunFrames(3);
  EXPECT_THAT(calls, ElementsAre("go on"));
  EXPECT_FALSE(Tool().IsShowing());

  ASSERT_TRUE(ShowVideo());
  game.RunFrames(3);
  EXPECT_FALSE(Tool().IsShowing());
  game.Run(2);
  // The video's close action runs without the reward, and the interstitial's action is not
  // repeated by the new loads.
  EXPECT_THAT(calls, ElementsAre("go on", "close"));
  EXPECT_THAT(Recorded("AD_Show"), IsEmpty());
  EXPECT_TRUE(Tool().IsNormalAvaiable() && Tool().IsRewardAvaiable());
}

TEST_F(Ads, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
  // The waits below add up to 190 seconds, about 1,900 frames at this length, and a tenth of a
  // second is still fine enough for rounding to whole seconds.
  game.frameSeconds = 0.1f;
  Tool().SetIsAdUnlock(true);  // Or the play time would, with requests of its own.
  Network().SetOutage(AdFormat::Interstitial, Outage::Loading);
  Network().SetOutage(AdFormat::Banner, Outage::Loading);
  Tool().Init();
  ADManager& manager = ADManager::GetSingleton();
  // The wait doubles from 2 and stops growing at 64; without that limit the seventh would be 128.
  for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
    EXPECT_EQ(SecondsUntilRetry(manager.InterLoadStatus), seconds);
  }
  EXPECT_THAT(manager.InterLoadErrorInfo, testing::StartsWith("NoAdAvailable#"));
  Tool().ShowIntAd("Home", Note("go on"));
  EXPECT_THAT(calls, ElementsAre("go on")) << "with none loaded, the flow goes on at once";

  Network().SetOutage(AdFormat::Interstitial, Outage::None);
  Network().SetOutage(AdFormat::Banner, Outage::None);
  // The last wait ended just as a new load began, so with the outage over this second is enough
  // for it to succeed.
  game.Run(1);
  EXPECT_TRUE(Tool().IsNormalAvaiable() && Tool().IsBannerAvaiable());
  Network().SetOutage(AdFormat::Interstitial, Outage::Loading);
  manager.LoadInterstitial();
  EXPECT_EQ(SecondsUntilRetry(manager.InterLoadStatus), 2);

  // Each format counts its own failures.
  Network().SetOutage(AdFormat::Rewarded, Outage::Loading);
  manager.LoadRewardedAd();
  // The interstitial has just failed, yet the video's waits begin at 2, so the two counts are
  // separate.
  for (const int seconds : {2, 4}) EXPECT_EQ(SecondsUntilRetry(manager.VideoLoadStatus), seconds);
}

TEST_F(Ads, TheBannerComesAndGoesWithoutTakingInput) {
  // This request comes before StartUnlocked, which is why its source, Lobby, is the one found in
  // the events at the end.
  Tool().HideBannerDefault("Lobby");  // With none loaded, this asks for one.
  StartUnlocked();
  Tool().ShowBannerDefault("Pause");
  game.RunFrames(1);
  EXPECT_TRUE(Network().IsOnScreen(AdFormat::Banner));
  // The point lies near the bottom of the screen while the banner is up. Unlike a full-screen
  // card, the banner leaves touches there to the game.
  EXPECT_FALSE(Singleton<Input>().IsCapturedAt({640, 715}));
  Tool().HideBannerDefault("Pause");
  EXPECT_FALSE(Network().IsOnScreen(AdFormat::Banner));
  const auto requests = Recorded("AD_Request");
  EXPECT_THAT(requests, Contains(HasSubstr(R"("adunit":"AD_UNIT_BANNER","source":"Lobby")")));
  // The banner was already loaded when Pause asked to show it, so no further request was needed.
  EXPECT_THAT(requests, Not(Contains(HasSubstr(R"("source":"Pause")"))));
}

TEST_F(Ads, KeysWithoutAnInterstitialLeaveTheOtherFormatsWorking) {
  ADManager& manager = ADManager::GetSingleton();
  // The list of interstitial keys is empty. That must be logged and must not stop the other
  // formats from loading, nor keep the flow waiting at ShowIntAd.
  manager.InitSDK(R"({"rewardKey": "r", "bannerKey": "b", "intKeys": [], "mrecId": "m"})", "");
  Tool().UnlockAd();
  game.Run(1);
  EXPECT_TRUE(game.Logged("no interstitial unit"));
  Tool().ShowIntAd("Home", Note("go on"));
  EXPECT_THAT(calls, ElementsAre("go on"));
  EXPECT_TRUE(Tool().IsRewardAvaiable());
  manager.showNative("Shop");
  EXPECT_TRUE(Network().IsOnScreen(AdFormat::Rectangle));
}

TEST_F(Ads, ClicksAreCountedByTheDay) {
  using varnok::ad::Common;
  Common::instance().OnClick("unit");
  game.Restart();
  Common::instance().OnClick("unit");
  // The count is taken up again after the restart: one click before it and one after make two.
  EXPECT_EQ(Common::instance().GetClickCnt("unit"), 2);
  // Moving the clock on by 86400 seconds makes it the next day. The new click goes under that
  // day's own key, and the count of the day before stays as it was.
  game.clock->Advance(86400);
  Common::instance().OnClick("unit");
  EXPECT_EQ(Singleton<Preferences>().GetString("KEY_CLICK_DIC20270115"), R"({"unit":"2"})");
  EXPECT_EQ(Singleton<Preferences>().GetString("KEY_CLICK_DIC20270116"), R"({"unit":"1"})");
}

}  // namespace
}  // namespace quib
