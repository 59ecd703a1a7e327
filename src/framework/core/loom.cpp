/*
 * Hands tasks to worker threads through a WorkQueue and runs what they post back on the main
 * thread, once a frame. Delayed actions bypass that queue and wait in delayed_ until scaled time
 * reaches them.
 */
#include "framework/core/loom.h"

#include "framework/core/work_queue.h"

namespace quib {

Loom::Loom() : queue_(std::make_unique<WorkQueue>(maxThreads)) {}

Loom::~Loom() = default;

void Loom::QueueOnMainThread(std::function<void()> action) { queue_->Post(std::move(action)); }

void Loom::QueueOnMainThread(Action action, float time) {
  if (time == 0) {
    queue_->Post(std::move(action));
  } else {
    delayed_.push_back({Time().now + time, std::move(action)});
  }
}

void Loom::RunAsync(std::function<void()> action) { queue_->Start(std::move(action)); }

void Loom::OnEnable() { queue_->SetAccepting(true); }

void Loom::OnDisable() { queue_->SetAccepting(false); }

void Loom::OnDestroy() { queue_->WaitUntilIdle(); }

void Loom::OnFrame() {
  // A run on a virtual clock must not depend on how fast the workers are.
  if (WallClock().IsVirtual()) queue_->WaitUntilIdle();
  for (const WorkQueue::Task& action : queue_->TakePosted()) Guarded(action);

  // Due actions leave the list before the first one runs, since an action that queues another
  // delayed one would change the vector during the walk.
  std::vector<Action> due;
  std::erase_if(delayed_, [&](const DelayedQueueItem& item) {
    if (item.time > Time().now) return false;
    due.push_back(item.action);
    return true;
  });
  for (const Action& action : due) Guarded(action);
}

}  // namespace quib
