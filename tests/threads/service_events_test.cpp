/*
 * Checks that events sent from other threads reach their listeners on the main thread, with none
 * lost or doubled. Other threads call SendEvent, the test's own thread calls Update, and Counter
 * expects to be called on the thread that made it.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "outside/local/local_backend.h"
#include "services/sdk/third_event.h"

namespace quib {
namespace {

using enum THIRD_EVENT_TYPE;

// The count needs no lock, because every call is expected on the thread noted at construction.
struct Counter : engine::Tracked {
  void Count() {
    ++count;
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
  }

  int count = 0;
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST(ServiceThreads, EveryEventFromEveryThreadReachesItsListenerOnce) {
  const engine::Engine engine;
  ThirdEvent& queue = ThirdEvent::inst();
  Counter heard;
  queue.AddListener(TET_FB_SHARE, {&heard, &Counter::Count});
  // Added a second time, the same listener must still hear each event once; otherwise the count
  // would be 4000.
  queue.AddListener(TET_FB_SHARE, {&heard, &Counter::Count});
  {
    // The end of this block joins the senders, so the Update after it finds everything they sent.
    std::array<std::jthread, 4> senders;
    for (std::jthread& sender : senders) {
      sender = std::jthread([&queue] {
        // Half of the events have no listener: 4 senders with 500 shares each make 2000.
        for (int i = 0; i < 1000; ++i) queue.SendEvent(i % 2 == 0 ? TET_FB_SHARE : TET_FB_INVITE);
      });
    }
    for (int i = 0; i < 1000; ++i) queue.Update();
  }
  queue.Update();
  EXPECT_EQ(heard.count, 2000);
}

// On the system's clock nothing waits for the service's thread.
TEST(ServiceThreads, FetchesAnswerFromAnotherThreadWhileFramesRunAndStopWithTheEngine) {
  const engine::TemporaryFolder folder;
  engine::Engine engine({.clock = std::make_shared<engine::SystemClock>(),
                         .dataFolder = folder.Path(),
                         .resourceFolders = {}});
  engine::ReplaceFile(engine::DataPath("remote-config.json"), R"({"key": "value"})");
  outside::Backend& backend = engine::Singleton<outside::LocalBackend>();
  ThirdEvent& queue = ThirdEvent::inst();
  Counter arrived;
  queue.AddListener(TET_REMOTE_CONFIG_SUCCESS, {&arrived, &Counter::Count});
  const auto fetch = [&] {
    backend.Fetch(0, [&backend, &queue, mainThread = arrived.mainThread] {
      EXPECT_NE(std::this_thread::get_id(), mainThread);
      EXPECT_NE(backend.LastFetch().status, outside::FetchStatus::Failure);
      // Its end is not awaited here, so the loop below waits for the keys as well as for the
      // events.
      backend.Activate([] {});
      queue.SendEvent(TET_REMOTE_CONFIG_SUCCESS);
    });
  };

  constexpr int kFetches = 50;
  // Starts one fetch a frame for 50 frames, then runs on until all are answered. The cap turns a
  // lost answer into a failed check after 30 seconds or more, rather than an endless loop.
  for (int frame = 0; (arrived.count < kFetches || backend.Keys().empty()) && frame < 30'000;
       ++frame) {
    if (frame < kFetches) fetch();
    engine.RunFrame(engine::kStepSeconds);
    queue.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(arrived.count, kFetches);
  EXPECT_EQ(backend.Get("key").text, "value");
  // Still under way when the test ends, so the engine has to stop with a fetch pending.
  fetch();
}

}  // namespace
}  // namespace quib
