#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "tools/routes/chart.h"
#include "tools/routes/route.h"

namespace routes {

// The cell of the running level's hero. On a slope, where its feet may dip into ground, the one
// above.
Cell HeroCell(const Chart& chart);

// Chooses keys for a few seconds of play. It follows the ways, but with whims that differ from seed
// to seed: it waits, hops, throws and strays. The search keeps what turns out well.
class Pilot {
 public:
  Pilot(const Chart& chart, std::uint64_t seed);

  // Without ways it only has its whims.
  Keys Choose(const Ways* ways, Keys held);

 private:
  bool Chance(float probability) { return random_.Fraction() < probability; }
  Keys Follow(const Ways& ways);
  void StartWhim();

  const Chart& chart_;
  engine::Random random_;
  // The chances, each tick, of these.
  float whimChance_;
  float hopChance_;
  float throwChance_;
  // How far past the middle of its cell the hero runs before a leap, in tiles, and how slowly it
  // must be rising to jump again, in units a second.
  float runUp_;
  float secondJumpSpeed_;
  Keys whim_ = 0;
  int whimTicks_ = 0;
};

}  // namespace routes
