#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// Two pans on one rope. The one under the hero sinks; when the other has risen to this object's
// height the rope snaps and both fall.
class MapItemBalance final : public Component {
 public:
  NAMED_MEMBER_ENUM(State, normal, broken, stoped);
  NAMED_MEMBER_ENUM(Direction, none, left, right);
  // What a falling pan gains in each physics step.
  static constexpr float gravity = 0.01f;

  static void Describe(Fields<MapItemBalance>& fields);

  State state() const { return state_; }

  Ref<Object> topRope;
  // A pan's first child stays behind when that pan breaks the rope.
  Ref<Collider> left;
  Ref<Collider> right;
  // How far below this object the pans rest.
  float disY = 0;
  // Units a physics step.
  float speed = 0;

 private:
  void OnStep() override;
  // A broken balance stays broken.
  void SetState(State state);
  void Sink(Direction pan);
  void Break(const Collider& risen);
  void Fall();
  void SetHeroDown() const;

  Ref<Collider> hero_;
  State state_ = State::stoped;
  // The pan last stood on.
  Direction dir_ = Direction::none;
};

// Keeps a renderer of the Thread look stretched from its object up to a pulley.
class PulleyCord final : public Component {
 public:
  static void Describe(Fields<PulleyCord>& fields);

  Ref<Object> pulley;
  // Further than this from the pulley, the cord has run out and trails behind.
  float length = 0;

 private:
  void OnFrame() override;
};

}  // namespace quib
