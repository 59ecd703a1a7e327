/*
 * Runs posted jobs one at a time on its own thread and hands answers back at the start of a frame.
 * One mutex guards both queues and the flags, and one condition variable wakes either side: the
 * worker waits for a job or the stop, and in lock step the frame waits for the queue to drain.
 */
#include "outside/local/service_thread.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace outside {

// thread_ is the last member, so the flags that Serve reads are set before it starts.
ServiceThread::ServiceThread()
    : lockStep_(engine::WallClock().IsVirtual()), held_(lockStep_), thread_([this] { Serve(); }) {
  engine::Engine& engine = engine::Engine::Current();
  engine.Schedule(engine::Phase::Loading, {this, &ServiceThread::OnFrameStart});
  // Jobs reach into singletons, so the thread ends before any of those.
  engine.onShutDown.Add({this, &ServiceThread::Stop});
}

ServiceThread::~ServiceThread() { Stop(); }

void ServiceThread::Post(Job job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void ServiceThread::Answer(Job answer) {
  const std::scoped_lock lock(mutex_);
  answers_.push_back(std::move(answer));
}

void ServiceThread::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || (!held_ && !jobs_.empty()); });
    if (stopping_) return;
    // The emptied entry stays in front until the job is done, so an empty queue means that nothing
    // is running either; OnFrameStart relies on this.
    const Job job = std::move(jobs_.front());
    lock.unlock();
    try {
      job();
    } catch (const std::exception&) {
      // An exception is carried over as an answer and thrown again on the main thread.
      Answer([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
    lock.lock();
    jobs_.pop_front();
    changed_.notify_all();
  }
}

void ServiceThread::OnFrameStart() {
  std::unique_lock lock(mutex_);
  if (lockStep_ && !jobs_.empty()) {
    held_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopping_ || jobs_.empty(); });
    held_ = true;
  }
  const std::vector<Job> answers = std::exchange(answers_, {});
  // Answers run unlocked because they may call Post or Answer; a new answer waits for the next
  // frame.
  lock.unlock();
  for (const Job& answer : answers) engine::Guarded(answer);
}

void ServiceThread::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  // Both the shutdown and the destructor come here, and only the first may join.
  if (thread_.joinable()) thread_.join();
}

}  // namespace outside
