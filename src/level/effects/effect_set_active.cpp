/*
 * Switches a target on or off, at once or after a countdown in OnFrame that ends in HideEffect.
 * Showing again in Timer mode restarts the countdown and replaces the callback.
 */
#include "level/effects/effect_set_active.h"

#include "engine/scene/fields.h"

namespace quib {

void EffectSetActive::Describe(Fields<EffectSetActive>& fields) {
  fields.Add("target", &EffectSetActive::target)
      .Add("duration", &EffectSetActive::duration)
      .Add("setActiveType", &EffectSetActive::setActiveType);
}
REGISTER_COMPONENT(EffectSetActive);

void EffectSetActive::ShowEffect(const Action& complete, const EffectArgs& /*args*/) {
  if (setActiveType == SetActiveType::Timer) {
    showComplete_ = complete;
    secondsLeft_ = duration;
    return;
  }
  secondsLeft_.reset();
  Target().SetActive(true);
  complete();
}

void EffectSetActive::HideEffect(const Action& complete, const EffectArgs& /*args*/) {
  secondsLeft_.reset();
  showComplete_ = nullptr;
  Target().SetActive(false);
  complete();
}

void EffectSetActive::OnFrame() {
  if (!secondsLeft_) return;
  *secondsLeft_ -= Time().delta;
  // The callback is moved out first, because HideEffect clears showComplete_ before it calls its
  // argument.
  if (*secondsLeft_ < 0) HideEffect(std::exchange(showComplete_, nullptr), {});
}

}  // namespace quib
