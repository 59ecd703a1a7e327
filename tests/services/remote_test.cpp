#include "data/lang/lang_proxy.h"
#include "framework/defs/game_define.h"
#include "services/ads/ad_define.h"
#include "services/ads/native_unit.h"
#include "services/sdk/device_report.h"
#include "services/sdk/remote_config_mgr.h"
#include "tests/services/services_fixture.h"

namespace quib {
namespace {

using GameDefine::Switches;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Analytics : public ServicesTest {};

// The early device report is dropped too, yet it counts as made, so the second call adds no line.
// Parameters of every type are sent as texts: 3 becomes "3" and true becomes "True".
TEST_F(Analytics, EventsAreDroppedUntilTheServiceHasStartedAndThenSentAsTexts) {
  AnalyticsTool::EventBuild("Early");
  AnalyticsTool::CheckSendDeviceInfo();
  StartService();
  AnalyticsTool::EventBuild("Late", {{"n", 3}, {"flag", true}});
  AnalyticsTool::CheckSendDeviceInfo();
  EXPECT_EQ(game.ReadPlayerFile("analytics.jsonl"),
            R"({"name":"Late","params":{"n":"3","flag":"True"}})"
            "\n");
}

// The second run starts the service and asks again, but the mark left by the first survives the
// restart, so one event is recorded.
TEST_F(Analytics, TheDeviceIsReportedOnceAnInstallation) {
  for (int run = 0; run < 2; ++run) {
    StartService();
    AnalyticsTool::CheckSendDeviceInfo();
    game.Restart();
    Connect();
  }
  EXPECT_THAT(Recorded("Device_Info"),
              ElementsAre(HasSubstr(R"("Platform":"Linux","systemLanguage":"English")")));
}

// The full file moves as a whole to the name ending in .1, and the event that found it full
// becomes the first line of a new one.
TEST_F(Analytics, AFullFileIsRotated) {
  StartService();
  game.WritePlayerFile("analytics.jsonl", std::string(600'000, '\n'));
  AnalyticsTool::EventBuild("Next");
  EXPECT_EQ(game.ReadPlayerFile("analytics.jsonl"), "{\"name\":\"Next\",\"params\":{}}\n");
  EXPECT_EQ(game.ReadPlayerFile("analytics.jsonl.1").size(), 600'000u);
}

TEST(ServiceStart, FailsWhereTheServiceCannotRun) {
  Engine engine({.dataFolder = "/no/such/folder", .resourceFolders = {}});
  int failures = 0;
  ThirdSDK::AddListener(THIRD_EVENT_TYPE::TET_FIREBASE_INIT_FAILURE, Unowned([&] { ++failures; }));
  ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FIREBASE);
  engine.RunFrame(kStepSeconds);
  // This engine is made without the fixture, so nothing else calls Update to deliver the failure.
  ThirdSDK::Update();
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(ThirdSDK::GetRemoteConfigValue("any"));
}

class Remote : public ServicesTest {
 protected:
  Remote() {
    ThirdSDK::AddListener(THIRD_EVENT_TYPE::TET_REMOTE_CONFIG_SUCCESS,
                          {&game, [&] { ++arrivals; }});
  }

  // The file has to be in place before the fetch, and the frames after it let the answer arrive
  // and reach the listeners.
  void Fetch(const std::string& file) {
    game.WritePlayerFile("remote-config.json", file);
    game.clock->Advance(3600);  // Past the cache.
    ThirdSDK::FetchRemoteConfig();
    game.RunFrames(2);
  }

  int arrivals = 0;
};

// The fetch made before the service starts gives no value yet, but is remembered and carried out
// at the start, without a second request. With the player's language equal to the active one and a
// ratio of 2 the player falls into group A, and the restart shows that the group is kept.
TEST_F(Remote, AFetchAskedForEarlyIsMadeAtTheStartAndSetsTheSwitches) {
  LangueModel::inst().langueCode = "fr";
  Fetch(
      R"({"QUIB_GP_CONFIG": "{\"AB_TEST_GROUP_RATIO\": 2, \"ACTIVE_LANGUAGE\": \"fr\", \"IS_CHECK_NETWORK\": true}"})");
  EXPECT_FALSE(ThirdSDK::GetRemoteConfigValue("QUIB_GP_CONFIG"));
  StartService();
  game.RunFrames(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Switches().IS_CHECK_NETWORK);
  EXPECT_EQ(Switches().CHECK_NETWORK_LEVEL, 0) << "a switch that is left out is cleared";
  EXPECT_THAT(Recorded("user_property"), ElementsAre(R"({"ctrlTag":"A"})"));
  game.Restart();
  EXPECT_TRUE(GameDefine::IS_A_TEST_GROUP());
}

// The first question settles the group for good: neither a matching language nor a new ratio moves
// the player afterwards.
TEST_F(Remote, APlayerDrawnBeforeAnyValueArrivesStaysInB) {
  EXPECT_FALSE(GameDefine::IS_A_TEST_GROUP());
  LangueModel::inst().langueCode = "pt";
  EXPECT_FALSE(GameDefine::IS_A_TEST_GROUP());
  Switches().AB_TEST_GROUP_RATIO = 2;
  EXPECT_FALSE(GameDefine::IS_A_TEST_GROUP());
}

// A failed fetch also counts as an arrival, so those who wait for one are not left waiting. The
// value 7 outlives the broken file, and a name that was never fetched uses its default; a second
// default for the same name throws.
TEST_F(Remote, AFailedFetchStillArrivesWithTheEarlierValuesAndDefaults) {
  ThirdSDK::AddRemoteConfig("b", "default");
  EXPECT_ANY_THROW(ThirdSDK::AddRemoteConfig("b", "again"));
  StartService();
  Fetch(R"({"a": 7})");
  Fetch("{broken");
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(game.Logged("Remote Fetch failed for unknown reason"));
  EXPECT_EQ(ThirdSDK::GetRemoteConfigValue("a")->AsInteger(), 7);
  EXPECT_EQ(ThirdSDK::GetRemoteConfigValue("b")->text, "default");
  EXPECT_FALSE(ThirdSDK::HasRemoteConfig("c"));
}

// The fetch inside Fetch is the second one here. It ends with the logged message and no event, so
// the single arrival belongs to the first.
TEST_F(Remote, AFetchThatEndsWhileAnotherIsPendingSendsNothing) {
  StartService();
  ThirdSDK::FetchRemoteConfig();
  Fetch("{}");
  EXPECT_TRUE(game.Logged("Remote Latest Fetch call still pending."));
  EXPECT_EQ(arrivals, 1);
}

// Each text serves as both configurations: a string that is not JSON, an array, a number, and an
// object with wrong types or a number too large for an int. The values set just above, and the
// switches' earlier ones, must outlast all four.
TEST_F(Remote, BadTextsChangeOnlyWhatTheyValidlyGive) {
  StartService();
  GameDefine::SetAdConfig(
      R"({"MAX_NATIVE_FULL_CLICK": 9, "FULL_AD_CONFIGS": [{"FULL_LAYOUT_TYPE": "mine"}]})");
  const ADDefine before = ADDefine::inst();
  for (const std::string bad : {R"("{oops")", "[1]", "7", R"({
         "CHECK_NETWORK_LEVEL": 1e99, "ACTIVE_LANGUAGE": 5, "AD_UNIT_REWARD": [],
         "MAX_NATIVE_FULL_CLICK": "x", "FULL_AD_CONFIGS": 3, "AD_UNIT_BANNER": "new"})"}) {
    Fetch(R"({"QUIB_GP_CONFIG": )" + bad + R"(, "QUIB_GP_AD_CONFIG": )" + bad + "}");
    EXPECT_EQ(Switches().CHECK_NETWORK_LEVEL, 105) << bad;
    EXPECT_EQ(Switches().ACTIVE_LANGUAGE, "pt") << bad;
    EXPECT_EQ(ADDefine::inst().AD_UNIT_REWARD, before.AD_UNIT_REWARD) << bad;
    EXPECT_EQ(ADDefine::inst().FULL_LAYOUT_TYPE, "mine") << bad;
    EXPECT_EQ(varnok::ad::Native::instance().MAX_FULL_CLICK_CNT, 9) << bad;
    EXPECT_EQ(GameDefine::MAX_AD_GROUP(), 1) << bad;
  }
  // The one valid entry of the last text is taken although its neighbours are refused.
  EXPECT_EQ(ADDefine::inst().AD_UNIT_BANNER, "new");
  EXPECT_THAT(Recorded("AD_Request"), testing::Contains(HasSubstr("Finish Remote")));
}

// Setting the same three groups twice records one user property, so the group was drawn once. An
// empty list puts the index back to 0 but leaves the layout in use as it was.
TEST_F(Remote, TheAdGroupIsKeptUntilTheNumberOfGroupsChanges) {
  StartService();
  const std::string three = R"({"FULL_AD_CONFIGS": [{"FULL_LAYOUT_TYPE": "0"},
                                {"FULL_LAYOUT_TYPE": "1"}, {"FULL_LAYOUT_TYPE": "2"}]})";
  GameDefine::SetAdConfig(three);
  GameDefine::SetAdConfig(three);
  const std::string layout = ADDefine::inst().FULL_LAYOUT_TYPE;
  EXPECT_THAT(Recorded("user_property"), ElementsAre(R"({"ctrlTag":"type)" + layout + "\"}"));

  GameDefine::SetAdConfig(R"({"FULL_AD_CONFIGS": []})");
  EXPECT_EQ(GameDefine::FULL_AD_GROUP_INDEX(), 0);
  EXPECT_TRUE(game.Logged("NativeFull Config size is wrong"));
  EXPECT_EQ(ADDefine::inst().FULL_LAYOUT_TYPE, layout);
}

// The manager completes "_x" to the full key with a prefix made from the application's identifier.
// The callback does not run inside Init but in the next frame, which is why the text is still
// empty at first.
TEST_F(Remote, TheLibraryReadsTheKeyOfTheApplicationsIdentifier) {
  game.WritePlayerFile("remote-config.json", R"({"com_varnok_quib_cfg_x": "value"})");
  auto& manager = varnok::Remote::RemoteConfigMgr::Instance();
  std::string read;
  manager.Remoter().Init([&] { read = manager.GetConfigJson("_x"); });
  EXPECT_THAT(read, IsEmpty());
  game.RunFrames(1);
  EXPECT_EQ(read, "value");
}

}  // namespace
}  // namespace quib
