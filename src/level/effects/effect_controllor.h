#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "level/effects/effect.h"

namespace quib {

// On an actor's root: shows and hides the effects that the actor had when it was created. A type
// or name that it does not know does nothing, and never completes.
class EffectControllor : public Component {
 public:
  // Every effect of the type; each that completes calls `complete`.
  void ShowEffect(EffectType effectType, const Action& complete = {}, const EffectArgs& args = {});
  void HideEffect(EffectType effectType, const Action& complete = {}, const EffectArgs& args = {});
  // The first of the type with that name.
  void ShowEffect(EffectType effectType, std::string_view name, const Action& complete = {},
                  const EffectArgs& args = {});
  void HideEffect(EffectType effectType, std::string_view name, const Action& complete = {},
                  const EffectArgs& args = {});

  void OnCreate() override;

 private:
  Ref<IEffect> Named(EffectType effectType, std::string_view name);

  std::map<EffectType, std::vector<Ref<IEffect>>> effectDic_;
};

}  // namespace quib
