/*
 * Runs started tasks on threads that are created as needed, and gathers posted ones until
 * TakePosted hands them over. Each half has its own mutex. One condition variable serves the
 * workers, Start and WaitUntilIdle, so changes are announced with notify_all: waking a single
 * thread might pick one whose condition still fails.
 */
#include "framework/core/work_queue.h"

#include <utility>

namespace quib {
namespace {

void RunAction(const WorkQueue::Task& task) noexcept {
  try {
    task();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the log belongs to the main thread.
  }
}

}  // namespace

WorkQueue::~WorkQueue() {
  // This wait must come first, because a worker that sees closing_ returns even if tasks are still
  // queued.
  WaitUntilIdle();
  {
    const std::lock_guard lock(workMutex_);
    closing_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkQueue::Start(Task task) {
  std::unique_lock lock(workMutex_);
  changed_.wait(lock, [this] { return unfinished_ < maxThreads_; });
  // A thread is added only when there are as many unfinished tasks as threads; with two threads
  // and one task, the idle thread serves.
  if (std::cmp_equal(unfinished_, threads_.size())) threads_.emplace_back(&WorkQueue::Work, this);
  ++unfinished_;
  waiting_.push_back(std::move(task));
  changed_.notify_all();
}

void WorkQueue::WaitUntilIdle() {
  std::unique_lock lock(workMutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkQueue::Work() {
  std::unique_lock lock(workMutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    if (closing_) return;
    Task task = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    RunAction(task);
    task = nullptr;  // Its captures go before it counts as finished.
    lock.lock();
    --unfinished_;
    changed_.notify_all();
  }
}

void WorkQueue::Post(Task task) {
  const std::lock_guard lock(postMutex_);
  if (accepting_) posted_.push_back(std::move(task));
}

void WorkQueue::SetAccepting(bool accepting) {
  const std::lock_guard lock(postMutex_);
  accepting_ = accepting;
}

std::vector<WorkQueue::Task> WorkQueue::TakePosted() {
  const std::lock_guard lock(postMutex_);
  return std::exchange(posted_, {});
}

}  // namespace quib
