#pragma once

#include <fmt/format.h>

#include "engine/host/display.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "tests/support/test_engine.h"

namespace engine {

// An engine with a camera at the origin, whose background is black.
class Picture : public TestEngine {
 public:
  Picture() : camera(Object::Create("camera").Add<Camera>()) {
    camera.GetObject().SetLocalZ(Camera::kStandardZ);
  }

  void Take(DisplayKind kind = DisplayKind::Software) { snapshot = Display(kind).TakeSnapshot(); }

  // The snapshot's colour at a point of the world as "rgb", one hexadecimal digit a channel.
  std::string At(Vec2 point) const {
    const Vec2 pixel = camera.WorldToScreen(point) * Singleton<Screen>().PixelScale();
    const Color color = snapshot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    const auto digit = [](float channel) { return std::lround(channel * 255) / 16; };
    return fmt::format("{:x}{:x}{:x}", digit(color.r), digit(color.g), digit(color.b));
  }

  Camera& camera;
  Snapshot snapshot;
};

}  // namespace engine
