/*
 * Turns the way to a goal into keys, tick by tick, with chance mixed in. The constructor draws the
 * habits of one pilot from its seed; Choose then plays a whim or asks Follow, which reads the
 * running level's hero, takes the next move from Ways and decides on steering and a jump. All
 * chance comes from random_, so the order of the draws is part of what a seed means.
 */
#include "tools/routes/pilot.h"

#include <array>

#include "engine/physics/body.h"
#include "framework/defs/game_define.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace routes {
namespace {

using namespace quib;
using GameDefine::TileBite;

constexpr float kHeroGravity = 39.24f;
constexpr float kSecondJumpTiles = 2.3f;
constexpr float kFullRiseTiles = 5;
// Moves of the way that are looked at for a direction.
constexpr int kLookAhead = 3;

Keys Towards(float offset, float slack) {
  return offset > slack ? kRight : offset < -slack ? kLeft : 0;
}

// The tiles that the hero still rises without another jump.
float Momentum(const HeroMovementControllor& hero) {
  const float speed = std::max(hero.rig->velocity.y, 0.0f);
  return speed * speed / (2 * kHeroGravity) / TileBite;
}

// Gives half tiles of flight, as in Spot::air. With no speed left but the second jump unused, 2 *
// (5 - 2.3) = 5.4 becomes 5. A rise of more than 5 tiles can give a negative value, like the
// credit of a spring.
int AirUsed(const HeroMovementControllor& hero) {
  if (hero.isGround() || hero.jumpCount == 0) return 0;
  const float rise = Momentum(hero) + (hero.jumpCount < 2 ? kSecondJumpTiles : 0);
  return rise > 0.5f ? static_cast<int>(2 * (kFullRiseTiles - rise)) : Ways::kAirAtTop + 1;
}

}  // namespace

Cell HeroCell(const Chart& chart) {
  Cell cell = chart.CellAt(HeroData::This()->GetObject().Position() + kUp * 0.1f);
  if (chart.Has(cell, Chart::kSolid)) ++cell.y;
  return cell;
}

Pilot::Pilot(const Chart& chart, std::uint64_t seed) : chart_(chart), random_(seed) {
  const auto oneOf = [&](std::array<float, 4> values) { return values[random_.Int(0, 4)]; };
  whimChance_ = oneOf({0, 0.02f, 0.06f, 0.2f});
  hopChance_ = oneOf({0, 0, 0.04f, 0.15f});
  throwChance_ = oneOf({0, 0, 0.01f, 0.08f});
  runUp_ = random_.Float(-0.5f, 0.6f);
  secondJumpSpeed_ = random_.Float(-5, 2);
  if (Chance(0.25f)) {
    whimTicks_ = random_.Int(1, 60);
  } else if (Chance(0.3f)) {
    StartWhim();
  }
}

void Pilot::StartWhim() {
  whim_ = std::array<Keys, 3>{0, kLeft, kRight}[random_.Int(0, 3)] | (Chance(0.4f) ? kJump : 0);
  whimTicks_ = random_.Int(1, Chance(0.3f) ? 24 : 8);
}

Keys Pilot::Choose(const Ways* ways, Keys held) {
  // Without ways a whim starts whenever none is running, and it lasts at least one tick, so Follow
  // is never reached with null.
  if (whimTicks_ == 0 && (!ways || Chance(whimChance_))) StartWhim();
  Keys keys = 0;
  if (whimTicks_ > 0) {
    --whimTicks_;
    // The jump of a whim is pressed once, while its direction stays.
    keys = std::exchange(whim_, whim_ & ~kJump);
  } else {
    keys = Follow(*ways);
  }
  if (Chance(hopChance_)) keys |= kJump;
  if (Chance(throwChance_)) keys |= kAttack;
  // These two act when pressed, so they come up again in between.
  return keys & ~(held & (kJump | kAttack));
}

Keys Pilot::Follow(const Ways& ways) {
  const HeroMovementControllor& hero = *HeroMovementControllor::This();
  const Ways::Spot here{HeroCell(chart_), AirUsed(hero)};
  const float offCentre =
      (hero.GetObject().Position().x - chart_.CornerOf(here.cell).x) / TileBite - 0.5f;

  const Ways::Spot next = ways.Next(here);
  Ways::Spot ahead = next;
  // A way that goes straight up before it turns may be going round a corner, so that is not cut.
  for (int i = 1; i < kLookAhead && ahead.cell.x == here.cell.x && next.cell.y < here.cell.y; ++i) {
    ahead = ways.Next(ahead);
  }
  const auto side = static_cast<float>(ahead.cell.x - here.cell.x);
  // When the way has no sideways part, the hero returns to the middle of its cell once it is over
  // a quarter tile off.
  const Keys steer = side != 0 ? Towards(side, 0) : Towards(-offCentre, 0.25f);

  const HeroState state = HeroData::This()->heroState();
  const bool climbs = next.cell.y > here.cell.y;
  const bool landsNext = chart_.Has(next.cell, Chart::kFooting);
  bool jumps = false;
  if (state == HeroState::RATTAN) {
    jumps = side != 0 && Chance(0.3f);
  } else if (state == HeroState::ROPE || state == HeroState::ONWALL) {
    jumps = Chance(0.1f);
  } else if (hero.isGround()) {
    const bool onSlope = landsNext && hero.curGroundAngle != 0;
    // A leap into open air waits for the run-up: at -0.3 going left, -0.3 * -1 = 0.3 has to exceed
    // runUp_.
    jumps = climbs && !onSlope && (side == 0 || landsNext || offCentre * side > runUp_);
  } else {
    const bool drifts = next.cell.y == here.cell.y && !landsNext;
    jumps = (climbs || drifts) && hero.rig->velocity.y < secondJumpSpeed_;
  }
  return steer | (jumps ? kJump : 0);
}

}  // namespace routes
