#pragma once

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace quib {

// Turns the events that clips raise by name into one-shot callbacks.
class AnimateEvent : public Component {
 public:
  static void Describe(Fields<AnimateEvent>& fields);

  void Attack();
  void Dead();
  void AnimateFinish();
  void AnimateSpecial();

  bool Attacked = false;
  // Each is cleared as it is called, so it may set its own successor.
  Action onAttack;
  Action onDead;
  Action onAnimateFinish;
  Action onAnimateSpecial;
};

}  // namespace quib
