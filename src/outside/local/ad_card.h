#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
struct Touch;
}  // namespace engine

namespace outside {

// A full-screen placeholder ad. While it exists it is drawn over the game and takes all input.
// Its button, or the back key, closes it once `watchSeconds` have passed.
class AdCard : public engine::Tracked {
 public:
  AdCard(float watchSeconds, std::function<void()> onClick);

  // In design pixels.
  static engine::Rect CloseButton();
  bool Closable() const { return SecondsLeft() <= 0; }
  bool Closed() const { return closed_; }

 private:
  float SecondsLeft() const;
  void OnTouch(const engine::Touch& touch);
  void Draw(engine::Canvas& canvas) const;
  void DrawCloseButton(engine::Canvas& canvas) const;

  float watchSeconds_;
  double shownAt_;
  std::function<void()> onClick_;
  bool closed_ = false;
};

// A placeholder at the bottom centre of the screen. It takes no input.
void DrawAdStrip(engine::Canvas& canvas, engine::Vec2 size);

}  // namespace outside
