/*
 * Paces frames by due times on the steady clock.
 */
#include "engine/host/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::AwaitFrame(int framesPerSecond) {
  using std::chrono::steady_clock;
  const auto period =
      steady_clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  // With a 20 ms period and a last due time of 100, a call at 110 makes 120 due and returns 20 ms;
  // a call at 130 makes 130 due and returns 30 ms, so lost time is not caught up.
  const auto before = std::exchange(due_, std::max(due_ + period, steady_clock::now()));
  std::this_thread::sleep_until(due_);
  return std::chrono::duration<float>(due_ - before).count();
}

}  // namespace engine
