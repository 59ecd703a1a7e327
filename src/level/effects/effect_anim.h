#pragma once

#include "level/effects/effect.h"

namespace quib {

// Plays an animation on the AnimControllor of its own object.
class EffectAnim : public IEffect {
 public:
  quib::EffectType EffectType() const override { return quib::EffectType::Anim; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  // Never completes.
  void HideEffect(const Action& complete, const EffectArgs& args) override;

  void CheckContent() const override;

 private:
  std::string animName_;
};

}  // namespace quib
