#pragma once

#include <vector>

#include "level/effects/effect.h"

namespace engine {
class ParticleSystem;
}

namespace quib {

// Plays the particle systems at and below its object, also whenever that object becomes active.
// It never completes.
class ParticleControl : public IEffect {
 public:
  static void Describe(Fields<ParticleControl>& fields);

  void ShowHideParticle(bool isShow);

  quib::EffectType EffectType() const override { return quib::EffectType::Particle; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  void HideEffect(const Action& complete, const EffectArgs& args) override;

  void OnCreate() override;
  void OnEnable() override { ShowHideParticle(true); }
  void OnDisable() override { ShowHideParticle(false); }

  bool ShowOnAwake = false;

 private:
  Layer orgineLayer_;
  std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace quib
