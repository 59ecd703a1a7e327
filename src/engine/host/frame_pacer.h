#pragma once

#include <chrono>

namespace engine {

// Holds frames to a steady rate in real time.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the one before. While frames
  // keep up that is exactly one period, however late the system wakes us.
  float AwaitFrame(int framesPerSecond);

 private:
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace engine
