/*
 * Starts tasks on a WorkQueue and checks that each posted answer arrives once and that no more
 * tasks run at a time than the queue was made for.
 */
#include "framework/core/work_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>

namespace quib {
namespace {

TEST(WorkQueue, EveryAnswerArrivesOnceWhileTheMainThreadKeepsDraining) {
  constexpr int kTasks = 500;
  WorkQueue queue(8);
  std::vector<int> results(kTasks);
  int sum = 0;
  const auto drain = [&] {
    for (const WorkQueue::Task& answer : queue.TakePosted()) answer();
  };
  for (int i = 0; i < kTasks; ++i) {
    queue.Start([&, i] {
      results[i] = i;
      // The answer runs in drain, so only the main thread touches sum and it needs no lock.
      queue.Post([&, i] { sum += results[i]; });
      // 72 of the 500 tasks throw, far more than the 8 places, so places that were not freed would
      // run out.
      if (i % 7 == 0) throw std::runtime_error("a failing task frees its place too");
    });
    drain();
  }
  queue.WaitUntilIdle();
  // Tasks may have posted after the loop's last drain.
  drain();
  EXPECT_EQ(sum, kTasks * (kTasks - 1) / 2);
}

TEST(WorkQueue, OneTaskTooManyWaitsForAnotherToFinish) {
  // Three tasks and the test itself: once all have arrived, every place is taken.
  std::latch allRunning(4);
  std::latch release(1);
  std::atomic<int> finished = 0;
  int finishedBeforeTheLast = 0;
  {
    WorkQueue queue(3);
    for (int i = 0; i < 3; ++i) {
      queue.Start([&] {
        allRunning.count_down();
        release.wait();
        ++finished;
      });
    }
    allRunning.arrive_and_wait();
    const std::jthread releaser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      release.count_down();
    });
    queue.Start([&] { finishedBeforeTheLast = finished; });
  }
  EXPECT_EQ(finished, 3) << "the queue waits for its tasks before it goes";
  EXPECT_GE(finishedBeforeTheLast, 1);
}

}  // namespace
}  // namespace quib
