/*
 * Each frame writes the shell's recent positions to the material as offsets from where it is now,
 * and sets the spin's direction from the roll. The sprite and the RollingShell above are both
 * optional; without one, its half is skipped.
 */
#include "level/effects/effect_snail_shell.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "level/behaviours/rotate_controller.h"

namespace quib {
namespace {

using RotateType = RotateController::RotateType;

constexpr float kSpinDegreesPerSecond = 1500;

}  // namespace

void EffectSnailShell::Describe(Fields<EffectSnailShell>& fields) {
  fields.Add("lifeTime", &EffectSnailShell::lifeTime);
}
REGISTER_COMPONENT(EffectSnailShell);

void EffectSnailShell::OnCreate() {
  sprite_ = GetObject().Get<SpriteRenderer>();
  // All samples start at the current position, so the trail begins with no length.
  offsetQueue_.fill(GetObject().Position());
  shell_ = GetObject().GetAbove<RollingShell>();
  rotateController_ = GetObject().GetOrAdd<RotateController>();
  rotateController_->speed = kSpinDegreesPerSecond;
}

void EffectSnailShell::OnFrame() {
  if (sprite_) {
    RefreshView();
    if (const float now = Time().SinceSceneLoad(); now - sampledAt_ > lifeTime) {
      sampledAt_ = now;
      // The oldest of the five samples drops out, and the freed front takes the newest.
      std::shift_right(offsetQueue_.begin(), offsetQueue_.end(), 1);
      offsetQueue_.front() = GetObject().Position();
    }
  }
  if (shell_) {
    rotateController_->rotateType =
        shell_->RollDirection() <= 0 ? RotateType::Clockwise : RotateType::Anticlockwise;
  }
}

void EffectSnailShell::RefreshView() {
  // HideEffect calls this without checking for a sprite, so the check is here. A sample at x 7
  // with the shell at 10 gives -3.
  for (std::size_t i = 0; sprite_ && i < MaxCount; ++i) {
    sprite_->material.Set("_Offset" + std::to_string(i), offsetQueue_[i] - GetObject().Position());
  }
}

void EffectSnailShell::ShowEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  GetObject().SetActive(true);
}

void EffectSnailShell::HideEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  offsetQueue_.fill(GetObject().Position());
  RefreshView();
  GetObject().SetActive(false);
}

}  // namespace quib
