#pragma once

#include <optional>

#include "engine/animation/timeline.h"
#include "level/objects/custom_object.h"

// Components that move their object.
namespace quib {

// Moves back and forth within a range while the level runs.
class MoveController final : public CustomObject {
 public:
  NAMED_MEMBER_ENUM(MoveType, Horizontal, Vertical, WayPoint);
  NAMED_MEMBER_ENUM(LoopType, Once, PingPong);

  static void Describe(Fields<MoveController>& fields);

  // Offsets from the centre.
  float leftScope = 0;
  float rightScope = 0;
  float topScope = 0;
  float bottomScope = 0;
  MoveType moveType = MoveType::Horizontal;
  LoopType loopType = LoopType::Once;
  // The centre lies this far behind where `target`, or else this object, starts.
  Vec2 initOffice;
  Ref<Object> target;
  Vec2 moveDir;
  bool isMove = false;
  // A physics step moves it by moveSpeed × -dir.
  float moveSpeed = 0;
  float dir = 0;

 private:
  void Init() override;
  void CustomFixedUpdate() override;
  // Points `moveDir` along the axis, and tells whether the end of the range has been passed.
  bool Aim();

  Vec2 initCenterPos_;
};

// Eases towards another object.
class TrackerController2D final : public Component {
 public:
  NAMED_MEMBER_ENUM(Status, None, Tracker);

  static TrackerController2D& Add(Object& object, Object& target, Vec2 margin, Vec2 smoothing);

  Ref<Object> targetTf;
  Vec2 smoothing;
  // On each axis, the distance within which it does not move.
  Vec2 margin;
  Status status = Status::None;

 private:
  void OnFrame() override;
};

struct AnimMoveParameter {
  static void Describe(Fields<AnimMoveParameter>& fields);

  // Local coordinates: the move goes from left and top to right and bottom.
  float topScope = 0;
  float bottomScope = 0;
  float leftScope = 0;
  float rightScope = 0;
  float animTime = 0;
  std::optional<WrapMode> animType;
};

// Plays a straight move as a clip on its object's ClipPlayer.
class AnimMoveControl final : public Component {
 public:
  static void Describe(Fields<AnimMoveControl>& fields);
  void OnFirstFrame() override;

  std::optional<AnimMoveParameter> info;
};

}  // namespace quib
