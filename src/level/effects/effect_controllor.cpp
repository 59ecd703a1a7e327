/*
 * Gathers an actor's effects once, sorted by type, and passes show and hide calls on to them.
 * Effects added below the actor later are not in the table.
 */
#include "level/effects/effect_controllor.h"

#include "engine/scene/fields.h"
#include "level/effects/tween_effects.h"

namespace quib {

REGISTER_COMPONENT(EffectControllor);

void EffectControllor::OnCreate() {
  // This comes before the search, so that the tween effect already exists when the effects are
  // gathered.
  GetObject().GetOrAdd<EffectTween>();
  for (const Ref<IEffect>& effect : GetObject().GetAllBelow<IEffect>()) {
    effectDic_[effect->EffectType()].push_back(effect);
  }
}

Ref<IEffect> EffectControllor::Named(EffectType effectType, std::string_view name) {
  // Indexing with an unknown type adds an empty list, so the loop simply finds nothing. Entries
  // whose reference has become empty are passed over.
  for (const Ref<IEffect>& effect : effectDic_[effectType]) {
    if (effect && effect->Name() == name) return effect;
  }
  return nullptr;
}

void EffectControllor::ShowEffect(EffectType effectType, const Action& complete,
                                  const EffectArgs& args) {
  for (const Ref<IEffect>& effect : effectDic_[effectType]) {
    if (effect) effect->ShowEffect(complete, args);
  }
}

void EffectControllor::HideEffect(EffectType effectType, const Action& complete,
                                  const EffectArgs& args) {
  for (const Ref<IEffect>& effect : effectDic_[effectType]) {
    if (effect) effect->HideEffect(complete, args);
  }
}

void EffectControllor::ShowEffect(EffectType effectType, std::string_view name,
                                  const Action& complete, const EffectArgs& args) {
  if (const Ref<IEffect> effect = Named(effectType, name)) effect->ShowEffect(complete, args);
}

void EffectControllor::HideEffect(EffectType effectType, std::string_view name,
                                  const Action& complete, const EffectArgs& args) {
  if (const Ref<IEffect> effect = Named(effectType, name)) effect->HideEffect(complete, args);
}

}  // namespace quib
