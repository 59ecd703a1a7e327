#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Device;

struct PixelSize {
  int width = 1280;
  int height = 720;

  // "1280x720"; nothing for any other form, or for a size that no window could have.
  static std::optional<PixelSize> Parse(std::string_view text);
};

// A frame's pixels, as 0xAARRGGBB.
struct Snapshot {
  PixelSize size;
  std::vector<std::uint32_t> pixels;

  Color At(int x, int y) const {
    return Color::FromRgb(pixels.at(static_cast<size_t>(y) * size.width + x));
  }
  void SavePng(const std::string& path) const;
};

enum class DisplayKind : std::uint8_t {
  Window,
  // Needs no desktop; uses OpenGL where that can be had, unless SDL_RENDER_DRIVER says otherwise.
  Offscreen,
  // The software renderer on plain memory.
  Software,
};

// Where the current engine's pictures go, at the size of its Screen. It must go before the engine.
class Display {
 public:
  // Throws, with one line that says why, when it cannot be opened.
  explicit Display(DisplayKind kind);
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Fills in the facts of the display and the graphics. Not for `Software`.
  void ProbeGraphics(Device& device) const;

  // Passes on what happened to the window: input, a new size, pause, resume and quit.
  void PumpEvents();
  bool Minimised() const { return minimised_; }

  void Present();
  Snapshot TakeSnapshot();

 private:
  struct Parts;

  void Draw();
  void FollowWindowSize();

  std::unique_ptr<Parts> parts_;
  bool minimised_ = false;
  bool fullScreen_ = false;
};

}  // namespace engine
