#pragma once

#include <array>

#include "level/effects/effect.h"

namespace engine {
class SpriteRenderer;
}

namespace quib {

class RotateController;

// The projectile that a snail's shell becomes, as far as its trail needs to know it.
class RollingShell : public Interface {
 public:
  // Above 0 when it rolls to the right.
  virtual float RollDirection() const = 0;
};

// Spins a rolling shell, and tells its sprite's material where the shell has just been. It never
// completes.
class EffectSnailShell : public IEffect {
 public:
  static constexpr std::size_t MaxCount = 5;

  static void Describe(Fields<EffectSnailShell>& fields);

  quib::EffectType EffectType() const override { return quib::EffectType::SnailShell; }
  void ShowEffect(const Action& complete, const EffectArgs& args) override;
  void HideEffect(const Action& complete, const EffectArgs& args) override;

  void OnCreate() override;

  // Seconds between two samples.
  float lifeTime = 0;

 private:
  void OnFrame() override;
  void RefreshView();

  Ref<SpriteRenderer> sprite_;
  Ref<RotateController> rotateController_;
  Ref<RollingShell> shell_;
  // The newest first.
  std::array<Vec2, MaxCount> offsetQueue_;
  float sampledAt_ = 0;
};

}  // namespace quib
