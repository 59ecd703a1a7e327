#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {
class Playtest;
}

namespace routes {

// The keys held during one tick, as bits.
using Keys = std::uint8_t;
inline constexpr Keys kLeft = 1;
inline constexpr Keys kRight = 2;
inline constexpr Keys kJump = 4;
inline constexpr Keys kAttack = 8;

// A tick is the shortest time that a route holds a key.
inline constexpr int kFramesPerTick = 2;
inline constexpr float kTickSeconds = kFramesPerTick / 45.0f;

using Route = std::vector<Keys>;

// Presses and releases real keys, one tick at a time.
class Player {
 public:
  explicit Player(playtest::Playtest& game) : game_(game) {}

  void Play(Keys keys);
  Keys Held() const { return held_; }

 private:
  playtest::Playtest& game_;
  Keys held_ = 0;
};

// The play script that does what a Player does with the route, and then waits for the reward.
std::string ScriptOf(int levelId, const Route& route);

// Plays a script on a fresh game. Nothing when it is a route: it wins with all three stars and
// without a game over. Otherwise, what is wrong with it.
std::optional<std::string> FaultOf(const std::string& script);

// The ids of the levels in the built tables, which hold exactly the levels whose maps exist.
std::vector<int> LevelsInTheGame();

}  // namespace routes
