#pragma once

#include <algorithm>

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kDesignSize{1280, 720};

// The size of the picture, with or without a window: Singleton<Screen>(). The design size always
// fits in it; a window of another shape is wider or taller in design pixels.
class Screen {
 public:
  // In window pixels.
  int Width() const { return static_cast<int>(pixels_.x); }
  int Height() const { return static_cast<int>(pixels_.y); }
  float Aspect() const { return pixels_.x / pixels_.y; }
  // Window pixels to one design pixel.
  float PixelScale() const {
    return std::min(pixels_.x / kDesignSize.x, pixels_.y / kDesignSize.y);
  }
  // In design pixels.
  Vec2 Size() const { return pixels_ / PixelScale(); }

  void Resize(int width, int height) {
    const Vec2 pixels{static_cast<float>(std::max(width, 1)),
                      static_cast<float>(std::max(height, 1))};
    if (std::exchange(pixels_, pixels) != pixels) onResize();
  }

  // The window follows this from the next frame on.
  bool fullScreen = false;
  Event<> onResize;

 private:
  Vec2 pixels_ = kDesignSize;
};

}  // namespace engine
