#pragma once

#include "engine/core/named_enum.h"
#include "level/effects/effect.h"

namespace quib {

// Shown, Fixed switches the target on; Timer leaves it as it is and hides it after `duration`.
NAMED_ENUM(SetActiveType, Fixed, Timer);

class EffectSetActive : public IEffect {
 public:
  static void Describe(Fields<EffectSetActive>& fields);

  quib::EffectType EffectType() const override { return quib::EffectType::SetActive; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  void HideEffect(const Action& complete, const EffectArgs& args) override;

  // Its own object when null.
  Ref<Object> target;
  float duration = 0;
  SetActiveType setActiveType = SetActiveType::Fixed;

 private:
  void OnFrame() override;
  Object& Target() const { return target ? *target : GetObject(); }

  Action showComplete_;
  // Only while counting down.
  std::optional<float> secondsLeft_;
};

}  // namespace quib
