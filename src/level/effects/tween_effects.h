#pragma once

#include "level/effects/effect.h"

namespace quib {

// Knows one tween, "trapDie": the object hops up and turns on its back. Any other name does nothing
// and never completes.
class EffectTween : public IEffect {
 public:
  quib::EffectType EffectType() const override { return quib::EffectType::Tween; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  // Kills all of the object's tweens.
  void HideEffect(const Action& complete, const EffectArgs& args) override;

 private:
  std::string animName_;
};

// Grows the object from nothing to the size it has.
class EffectSmallToLarge : public IEffect {
 public:
  quib::EffectType EffectType() const override { return quib::EffectType::SmallToLarge; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  void HideEffect(const Action& /*complete*/, const EffectArgs& /*args*/) override {}
};

}  // namespace quib
