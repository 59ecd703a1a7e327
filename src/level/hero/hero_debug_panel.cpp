/*
 * Draws the movement's live state as one text line per row, and flips hasLongJump when a touch
 * begins on the last row.
 */
#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/host/input.h"
#include "engine/physics/body.h"
#include "engine/render/canvas.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {

void HeroMovementControllor::DebugHero(Canvas& canvas) {
  constexpr TextStyle kStyle{.size = 30, .outline = 2};
  const std::string text = fmt::format(
      "isOnGround:{}\nisHitTop:{}\nSpeed:({:.1f}, {:.1f})\nHero Status:{}\nLong Jump:{}", isGround_,
      isHitTop_, rig->velocity.x, rig->velocity.y, data_->GetStatusInfo(),
      hasLongJump ? "Enable" : "Disable");

  Rect row{20, 60, 400, 40};
  for (const std::string_view line : Split(text, '\n')) {
    // Stepping down before drawing leaves row on the last line after the loop, where the tap test
    // needs it: five lines end at y = 60 + 5 * 40 = 260.
    row.y += row.height;
    canvas.DrawText(line, {row.x, row.y + kStyle.size}, kStyle, {}, {});
  }
  // The last row is the switch.
  const Input& input = Singleton<Input>();
  if (input.TouchBegan() && row.Contains(input.PointerPosition())) hasLongJump = !hasLongJump;
}

}  // namespace quib
