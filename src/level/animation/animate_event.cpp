/*
 * Each method is an event that a clip raises by its registered name, and it passes the event on to
 * the matching callback.
 */
#include "level/animation/animate_event.h"

#include "engine/scene/fields.h"

namespace quib {
namespace {

void CallOnce(Action& callback) { std::exchange(callback, nullptr)(); }

}  // namespace

void AnimateEvent::Describe(Fields<AnimateEvent>& fields) {
  fields.Method("Attack", &AnimateEvent::Attack)
      .Method("Dead", &AnimateEvent::Dead)
      .Method("AnimateFinish", &AnimateEvent::AnimateFinish)
      .Method("AnimateSpecial", &AnimateEvent::AnimateSpecial);
}
REGISTER_COMPONENT(AnimateEvent);

void AnimateEvent::Attack() {
  // Set first, so onAttack already sees it as true.
  Attacked = true;
  CallOnce(onAttack);
}

void AnimateEvent::Dead() {
  // Death also finishes the animation; onDead goes first and may still set the onAnimateFinish
  // called next.
  CallOnce(onDead);
  CallOnce(onAnimateFinish);
}

void AnimateEvent::AnimateFinish() { CallOnce(onAnimateFinish); }

void AnimateEvent::AnimateSpecial() { CallOnce(onAnimateSpecial); }

}  // namespace quib
