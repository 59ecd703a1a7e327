#pragma once

#include "engine/core/math.h"

namespace quib {

// A place in a layout where a native card or banner can be put.
class NativeAdView {
 public:
  virtual ~NativeAdView() = default;

  // Its position and size times the root's scale.
  virtual engine::Rect ScreenRect() const = 0;
};

}  // namespace quib
