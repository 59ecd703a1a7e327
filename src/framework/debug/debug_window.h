#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace engine {
class Canvas;
struct Touch;
}  // namespace engine

namespace quib {

// One element of a debug window. Lengths are debug pixels, two to a design pixel.
struct DebugControl {
  enum class Kind { Label, CentredLabel, Button, Toggle, Field, Box };

  Kind kind = Kind::Label;
  Rect area{};
  std::string text{};
  float fontSize = 30;
  Color color{};
  bool checked = false;
  std::function<void()> onPress{};
  // It shows, and can be pressed, only inside this.
  std::optional<Rect> clip{};
  // A box that scrolls: the offset that dragging and the wheel move, and its content's height.
  float* scroll = nullptr;
  float contentHeight = 0;
};

// The base of the testers' tools: a window over everything else that keeps no widgets. It lists
// its controls afresh whenever it is drawn or touched.
class DebugWindow : public Component {
 public:
  static constexpr float kDesignPixelsPerDebugPixel = 0.5f;
  static constexpr float kScrollBarWidth = 60;
  static constexpr Color kWhite{};
  static constexpr Color kYellow{1, 0.92156863f, 0.015686275f};
  static constexpr Color kRed{1, 0, 0};

  // Back to front, in the coordinates of the screen.
  virtual std::vector<DebugControl> Controls() = 0;

  Color frameColor;

 protected:
  static Vec2 ScreenSize();

  // Shows the window there. A modal one takes all touches and keys; any other, those on it.
  void Place(const Rect& area, bool modal = false);
  const Rect& WindowRect() const { return area_; }

  // While it is modal.
  virtual void OnText(std::string_view /*typed*/) {}

  bool allowDrag = true;

 private:
  void OnTouch(const Touch& touch);
  void OnWheel(Vec2 position, float notches);
  // False when nothing scrolls at that point.
  bool Scroll(Vec2 point, float by);
  void Draw(Canvas& canvas);

  Rect area_;
  bool modal_ = false;
  Vec2 touchedAt_;
  Vec2 lastTouch_;
  bool dragging_ = false;
};

}  // namespace quib
