#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ref.h"

namespace outside {

// A thread that runs jobs in order and hands answers to the main thread at the start of a frame.
//
// On a virtual clock, jobs are held until the next frame starts and waited for there. They still
// run on this thread, but always at the same point of a run, so the run can be repeated.
class ServiceThread : public engine::Tracked {
 public:
  using Job = std::function<void()>;

  ServiceThread();
  ~ServiceThread() override;

  // Both from any thread.
  void Post(Job job);
  void Answer(Job answer);

 private:
  void Serve();
  void OnFrameStart();
  // Drops the jobs that have not begun.
  void Stop();

  const bool lockStep_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;  // The first is being run.
  std::vector<Job> answers_;
  bool held_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace outside
