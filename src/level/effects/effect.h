#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/object.h"
#include "framework/engine_names.h"
#include "level/animation/anim_parema.h"

namespace quib {

enum class EffectType { None, SetActive, Anim, Particle, Custom, SnailShell, Tween, SmallToLarge };

// What an effect is shown with, or nothing at all:
//   Anim: {name}, {name, loop, reset, mix} with any of the last flags left out, or {AnimParema}
//   Tween: {name}
//   SmallToLarge: {seconds}
struct EffectArgs {
  using Item = std::variant<std::string, bool, float, AnimParema>;

  EffectArgs() = default;
  EffectArgs(std::initializer_list<Item> given) : items(given) {}

  // The first item's text. No arguments at all give `last`, an empty list the empty name.
  std::string Name(const std::string& last) const;
  bool Flag(std::size_t index, bool otherwise) const;
  // Null unless there is such an item and it is a T.
  template <class T>
  const T* At(std::size_t index) const {
    return items && index < items->size() ? std::get_if<T>(&(*items)[index]) : nullptr;
  }

  std::optional<std::vector<Item>> items;
};

// One visual reaction of an actor, named like the object it sits on.
class IEffect : public Component {
 public:
  const std::string& Name() const { return GetObject().name; }
  virtual quib::EffectType EffectType() const = 0;
  virtual void ShowEffect(const Action& complete, const EffectArgs& args) = 0;
  virtual void HideEffect(const Action& complete, const EffectArgs& args) = 0;
};

}  // namespace quib
