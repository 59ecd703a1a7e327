#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quib {

// Carries tasks to a few worker threads, and their answers back to the main thread.
class WorkQueue {
 public:
  using Task = std::function<void()>;

  explicit WorkQueue(int maxThreads) : maxThreads_(maxThreads) {}
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  // Lets the tasks that were started finish.
  ~WorkQueue();

  // Blocks while `maxThreads` tasks are unfinished. A task's exception is swallowed.
  void Start(Task task);
  void WaitUntilIdle();

  // From any thread. Dropped while the queue is not accepting.
  void Post(Task task);
  void SetAccepting(bool accepting);
  // In the order they were posted.
  std::vector<Task> TakePosted();

 private:
  void Work();

  const int maxThreads_;

  std::mutex workMutex_;
  std::condition_variable changed_;
  std::deque<Task> waiting_;
  std::vector<std::thread> threads_;
  int unfinished_ = 0;
  bool closing_ = false;

  std::mutex postMutex_;
  std::vector<Task> posted_;
  bool accepting_ = true;
};

}  // namespace quib
