#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Canvas;
class Panel;
struct Touch;
}  // namespace engine

namespace outside {

// How far the player is from what a house ad would promote: a world, the wheel, the heroes.
enum class Reach : std::uint8_t { Locked, NextWin, Open };
// By the name of a creative's page; null when all is open.
using ReachOf = std::function<Reach(std::string_view subject)>;

// What the game lets its house ads promote; the game sets it.
struct HouseAdSubjects {
  ReachOf reachOf;
};

// A full-screen house ad: a card about the game, or for a video a short scene of a hero running
// across a world while the seconds run out. While it exists it is drawn over the game and takes
// all input. Its close button, or the back key, closes it once `watchSeconds` have passed.
class AdCard : public engine::Tracked {
 public:
  // `creative` picks the card's topic, or the video's world and hero, among those the player can
  // reach; each number shows another. A card may also promote what the next win opens, and says
  // so; a video shows only what is open.
  AdCard(float watchSeconds, int creative, const ReachOf& reach, std::function<void()> onClick);
  ~AdCard() override;
  AdCard(const AdCard&) = delete;
  AdCard& operator=(const AdCard&) = delete;

  // In design pixels.
  engine::Rect CloseButton() const;
  // A video has been watched to its end, and closing it now earns its reward.
  bool Closable() const { return SecondsLeft() <= 0; }
  bool Closed() const { return closed_; }
  // What it shows; null when the game's interface is not loaded, and it is only a dim screen.
  const engine::Panel* View() const { return view_.Get(); }

  // Follows the screen and the clock. Once a frame.
  void Update();

 private:
  float SecondsLeft() const;
  void OnTouch(const engine::Touch& touch);
  void Draw(engine::Canvas& canvas) const;
  void UpdateScene();

  float watchSeconds_;
  double shownAt_;
  std::function<void()> onClick_;
  bool closed_ = false;
  engine::Ref<engine::Panel> view_;
};

// A slim house ad standing on the bottom edge of the screen, at the centre. It takes no input, and
// promotes only what is open.
class AdStrip : public engine::Tracked {
 public:
  AdStrip(engine::Vec2 size, int creative, const ReachOf& reach);
  ~AdStrip() override;
  AdStrip(const AdStrip&) = delete;
  AdStrip& operator=(const AdStrip&) = delete;

  const engine::Panel* View() const { return view_.Get(); }
  // In design pixels.
  engine::Rect Area() const;
  void Draw(engine::Canvas& canvas) const;

 private:
  engine::Vec2 size_;
  engine::Ref<engine::Panel> view_;
};

}  // namespace outside
