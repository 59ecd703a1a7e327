/*
 * Checks that events sent on other threads reach their listeners on the thread that calls Update,
 * and that the service reports success or failure through such events. Each listener is a Counter
 * made on the test's thread, so a call on another thread fails the test. The service tests
 * alternate engine frames with Update by hand, since no frame hook is set up here to do it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "services/sdk/third_sdk.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using enum THIRD_EVENT_TYPE;

struct Counter : engine::Tracked {
  void Count() {
    ++count;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
  }

  int count = 0;
  std::thread::id mainThread = std::this_thread::get_id();
};

// Each of 4 threads sends 500 shares among its 1000 events, so 2000 are due; the listener added
// twice must not make it 4000.
TEST(ServiceThreads, EveryEventFromEveryThreadReachesItsListenerOnce) {
  const engine::TestEngine engine;
  ThirdEvent& queue = ThirdEvent::inst();
  Counter heard;
  queue.AddListener(TET_FB_SHARE, {&heard, &Counter::Count});
  queue.AddListener(TET_FB_SHARE, {&heard, &Counter::Count});
  {
    std::array<std::jthread, 4> senders;
    for (std::jthread& sender : senders) {
      sender = std::jthread([&queue] {
        for (int i = 0; i < 1000; ++i) queue.SendEvent(i % 2 == 0 ? TET_FB_SHARE : TET_FB_INVITE);
      });
    }
    for (int i = 0; i < 1000; ++i) queue.Update();
  }
  // The senders are joined at the brace above, so this call delivers what they sent after the last
  // Update in the loop.
  queue.Update();
  EXPECT_EQ(heard.count, 2000);
}

// On the system's clock nothing waits for the service's thread.
TEST(ServiceThreads, TheServiceAnswersWhileFramesRunAndStopsWithTheEngine) {
  const engine::TemporaryFolder folder;
  engine::Engine engine({.clock = std::make_shared<engine::SystemClock>(),
                         .dataFolder = folder.Path(),
                         .resourceFolders = {}});
  Counter arrived;
  ThirdSDK::AddListener(TET_REMOTE_CONFIG_SUCCESS, {&arrived, &Counter::Count});
  ThirdSDK::FetchRemoteConfig();
  ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FIREBASE);
  // Every turn sleeps for at least 1 ms, so a service that never answers fails the test after 30
  // seconds or more instead of hanging it.
  for (int frame = 0; arrived.count == 0 && frame < 30'000; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.RunFrame(engine::kStepSeconds);
    ThirdSDK::Update();
  }
  EXPECT_EQ(arrived.count, 1);
  ThirdSDK::FetchRemoteConfig();
}

TEST(ServiceThreads, AServiceThatCannotRunReportsItsFailureAndFetchesNothing) {
  engine::Engine engine({.dataFolder = "/no/such/folder", .resourceFolders = {}});
  Counter failed;
  ThirdSDK::AddListener(TET_FIREBASE_INIT_FAILURE, {&failed, &Counter::Count});
  ThirdSDK::InitSdk(THIRD_SDK_TYPE::TST_FIREBASE);
  engine.RunFrame(engine::kStepSeconds);
  ThirdSDK::Update();
  EXPECT_EQ(failed.count, 1);
  EXPECT_FALSE(ThirdSDK::GetRemoteConfigValue("any"));
}

}  // namespace
}  // namespace quib
