#pragma once

namespace quib {

// Stops play for as long as a window shows, unless a window that already holds the game still (a
// result, the revive offer, the pause menu, the star finder, a guide or a tutorial) is up.
class PauseUnlessPaused {
 public:
  void OnShown();
  void OnHide() const;

 private:
  bool hasPaused_ = false;
};

}  // namespace quib
