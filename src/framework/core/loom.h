#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/singletons.h"

namespace quib {

class WorkQueue;

// Moves work between threads. Singletons, Refs and Delegates belong to the main thread, so a worker
// captures the dispatcher (which waits for it before going) and otherwise only plain data:
//
//   Loom& loom = Loom::Current();
//   loom.RunAsync([&loom, text] { loom.QueueOnMainThread([parsed = Parse(text)] { ... }); });
class Loom : public BehaviourSingleton<Loom> {
 public:
  static constexpr int maxThreads = 8;

  Loom();
  ~Loom() override;

  static Loom& Current() { return GetSingleton(); }
  static void StartUp() { Current(); }

  // From any thread: runs in the dispatcher's next frame.
  void QueueOnMainThread(std::function<void()> action);
  // From the main thread: runs once `time` scaled seconds have passed.
  void QueueOnMainThread(Action action, float time);
  // Blocks while `maxThreads` actions are running. An action's exception is swallowed.
  void RunAsync(std::function<void()> action);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  void OnFrame() override;

  std::unique_ptr<WorkQueue> queue_;
  std::vector<DelayedQueueItem> delayed_;
};

}  // namespace quib
