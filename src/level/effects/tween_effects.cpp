/*
 * Runs two tweened effects on the object itself and hands the caller's completion to the tween
 * that ends the effect.
 */
#include "level/effects/tween_effects.h"

#include "engine/animation/object_tweens.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

constexpr float kTrapDeathSeconds = 0.5f;
constexpr Vec2 kTrapDeathRise{0, 0.64f};
constexpr float kTrapDeathHop = 1.2f;

}  // namespace

REGISTER_COMPONENT(EffectTween);
REGISTER_COMPONENT(EffectSmallToLarge);

void EffectTween::ShowEffect(const Action& complete, const EffectArgs& args) {
  animName_ = args.Name(animName_);
  if (animName_ != "trapDie") return;
  Object& object = GetObject();
  // Turn and hop both last 0.5 s, so the completion hung on the hop also marks the end of the
  // turn.
  TweenLocalAngle(object, 180, kTrapDeathSeconds).SetEase(Ease::Linear);
  TweenJump(object, object.Position() + kTrapDeathRise, kTrapDeathHop, 1, kTrapDeathSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(complete);
}

void EffectTween::HideEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  KillTweens(GetObject());
}

void EffectSmallToLarge::ShowEffect(const Action& complete, const EffectArgs& args) {
  const float* seconds = args.At<float>(0);
  // Thrown before the scale is touched, so the object keeps its size.
  if (!seconds) throw MissingObject("the duration of \"" + Name() + "\"");
  // Read before it is zeroed, because it is the tween's goal: 1.5 drops to 0 and grows back to
  // 1.5.
  const Vec2 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({});
  TweenScale(GetObject(), scale, *seconds).OnComplete(complete);
}

}  // namespace quib
