#pragma once

#include "framework/debug/debug_window.h"

namespace quib {

// A small movable display of the frame rate. It does nothing outside a debug build.
class HUDFPS final : public DebugWindow {
 public:
  static void Describe(Fields<HUDFPS>& fields);

  std::vector<DebugControl> Controls() override;
  void OnFirstFrame() override;

  Rect startRect{10, 10, 150, 100};
  bool updateColor = true;
  float frequency = 0.5f;  // Seconds between readings.
  int nbDecimal = 1;

 private:
  void OnFrame() override;
  Routine ReadOut();

  float accum_ = 0;
  int frames_ = 0;
  std::string sFPS_;
};

}  // namespace quib
