/*
 * Moves objects in three ways: by steps within a range, by easing towards a target, and by a
 * generated clip. The range mover fixes its centre in Init, and each step then asks Aim whether to
 * move, turn round or stop. The tracker works per frame and needs both a target and the Tracker
 * status. The clip mover does its work once, on the first frame, and leaves the motion to the
 * ClipPlayer.
 */
#include "level/behaviours/movers.h"

#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/scene/fields.h"

namespace quib {

void MoveController::Describe(Fields<MoveController>& fields) {
  fields.Inherit<CustomObject>()
      .Add("leftScope", &MoveController::leftScope)
      .Add("rightScope", &MoveController::rightScope)
      .Add("topScope", &MoveController::topScope)
      .Add("bottomScope", &MoveController::bottomScope)
      .Add("moveType", &MoveController::moveType)
      .Add("loopType", &MoveController::loopType)
      .Add("initOffice", &MoveController::initOffice)
      .Add("target", &MoveController::target)
      .Add("moveDir", &MoveController::moveDir)
      .Add("isMove", &MoveController::isMove)
      .Add("moveSpeed", &MoveController::moveSpeed)
      .Add("dir", &MoveController::dir);
}

void MoveController::Init() {
  // With a start at x 10 and an initOffice of 2 the centre is 8, so the first offset is 2. The
  // point is stored, so a target that moves later does not shift the range.
  initCenterPos_ = (target ? *target : GetObject()).Position() - initOffice;
}

bool MoveController::Aim() {
  const Vec2 office = GetObject().Position() - initCenterPos_;
  const auto passed = [&](float offset, float low, float high) {
    // Only the end being approached counts. With dir -1 the object moves right until its offset
    // exceeds rightScope; once dir is 1, the same offset no longer counts as passed, so it can
    // move back.
    return (dir < 0 && offset > high) || (dir > 0 && offset < low);
  };
  // Leaves moveDir as it was set, so a WayPoint mover keeps going that way without a limit.
  if (moveType == MoveType::WayPoint) return false;
  if (moveType == MoveType::Horizontal) {
    moveDir = {-dir, 0};
    return passed(office.x, leftScope, rightScope);
  }
  moveDir = {0, -dir};
  return passed(office.y, bottomScope, topScope);
}

void MoveController::CustomFixedUpdate() {
  if (!isMove) return;
  if (!Aim()) {
    GetObject().Move((moveDir * moveSpeed).Rotated(GetObject().Angle()));
  } else if (loopType == LoopType::PingPong) {
    // The step that turns round does not move; the next one goes the other way.
    dir = -dir;
  } else {
    moveDir = {};
    // Setting isMove again without changing dir or the position stops it again at the next step,
    // as the end is still passed.
    isMove = false;
  }
}

TrackerController2D& TrackerController2D::Add(Object& object, Object& target, Vec2 margin,
                                              Vec2 smoothing) {
  // A second call for the same object changes the existing tracker's target and settings.
  auto& tracker = object.GetOrAdd<TrackerController2D>();
  tracker.targetTf = target;
  tracker.margin = margin;
  tracker.smoothing = smoothing;
  tracker.status = Status::Tracker;
  return tracker;
}

void TrackerController2D::OnFrame() {
  if (!targetTf || status != Status::Tracker) return;
  const auto stride = [](float gap, float still, float pace) {
    // Clamping the share to 1 prevents overshooting on a long frame. A gap of 2 with pace 5 and a
    // delta of 0.1 moves 1; with a delta of 0.5 it moves exactly 2.
    return std::abs(gap) > still ? gap * Clamp01(pace * Time().delta) : 0;
  };
  const Vec2 gap = targetTf->Position() - GetObject().Position();
  GetObject().Move({stride(gap.x, margin.x, smoothing.x), stride(gap.y, margin.y, smoothing.y)});
}

void AnimMoveParameter::Describe(Fields<AnimMoveParameter>& fields) {
  fields.Add("topScope", &AnimMoveParameter::topScope)
      .Add("bottomScope", &AnimMoveParameter::bottomScope)
      .Add("leftScope", &AnimMoveParameter::leftScope)
      .Add("rightScope", &AnimMoveParameter::rightScope)
      .Add("animTime", &AnimMoveParameter::animTime)
      .Add("animType", &AnimMoveParameter::animType);
}

void AnimMoveControl::Describe(Fields<AnimMoveControl>& fields) {
  fields.Add("info", &AnimMoveControl::info);
}

void AnimMoveControl::OnFirstFrame() {
  const auto anim = GetObject().Get<ClipPlayer>();
  if (!anim || !info) return;
  const Vec2 from{info->leftScope, info->topScope};
  const Vec2 to{info->rightScope, info->bottomScope};
  // Four zero scopes mean that no move was set, so this leaves without the warning below.
  if (from == Vec2{} && to == Vec2{}) return;
  if (info->animTime == 0 || !info->animType) {
    LogWarning(fmt::format("anim move control parameter error , animTime: {}  animType:{}",
                           info->animTime, info->animType ? EnumName(*info->animType) : "Default"));
    return;
  }

  // A clip's keys count from where its object stands.
  const Vec2 here = GetObject().LocalPosition();
  const auto glide = [&](float start, float end) {
    return Track<float>().Add(0, start).Add(info->animTime, end);
  };
  Animation clip{.name = "anim", .timeline = {.length = info->animTime, .wrap = *info->animType}};
  // An object at local x 3 that is to go from 1 to 6 gets the keys -2 and 3.
  clip.tracks.push_back({.channel = Channel::x, .keys = glide(from.x - here.x, to.x - here.x)});
  clip.tracks.push_back({.channel = Channel::y, .keys = glide(from.y - here.y, to.y - here.y)});
  anim->AddClip(std::move(clip));
  anim->Play("anim");
}

REGISTER_COMPONENT(MoveController);
REGISTER_COMPONENT(AnimMoveControl);

}  // namespace quib
