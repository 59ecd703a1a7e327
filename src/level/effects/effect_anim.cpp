/*
 * Turns effect arguments into a call on the object's AnimControllor, which is looked up anew each
 * time. The last name is remembered, even across HideEffect, so showing without arguments plays it
 * again.
 */
#include "level/effects/effect_anim.h"

#include "engine/scene/fields.h"
#include "level/animation/anim_controllor.h"

namespace quib {

REGISTER_COMPONENT(EffectAnim);

void EffectAnim::ShowEffect(const Action& complete, const EffectArgs& args) {
  auto& controllor = GetObject().Require<AnimControllor>();
  // A full AnimParema brings its own settings, so no flags are read.
  if (const auto* animParema = args.At<AnimParema>(0)) {
    animName_ = animParema->animName;
    controllor.PlayAnim(*animParema, complete);
    return;
  }
  animName_ = args.Name(animName_);
  controllor.PlayAnim(animName_, args.Flag(1, true), args.Flag(2, false), complete,
                      args.Flag(3, true));
}

void EffectAnim::HideEffect(const Action& /*complete*/, const EffectArgs& /*args*/) {
  GetObject().Require<AnimControllor>().StopAnim();
}

void EffectAnim::CheckContent() const { GetObject().Require<AnimControllor>(); }

}  // namespace quib
