/*
 * Starts a scene on its first frame: LevelStart requests the map, while PreviewStart only sends
 * the messages that listeners such as the camera wait for. SkeletonPreview steps through a
 * skeleton's animations by itself or on request.
 */
#include "level/controller/scene_scripts.h"

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "level/controller/game_controller.h"

namespace quib {

void LevelStart::Describe(Fields<LevelStart>& fields) {
  fields.Add("mCamera", &LevelStart::mCamera);
}

void LevelStart::OnFirstFrame() {
  GameController::GetSingleton().LoadMap(mCamera);
  GameController::GetSingleton().SendEventLevelStart();
}

void PreviewStart::OnFirstFrame() {
  Message::Send(MsgType::GAME_INITIALIZED);
  Message::Send(MsgType::LEVEL_INITIALIZED);
}

void SkeletonPreview::Describe(Fields<SkeletonPreview>& fields) {
  fields.Add("IsAutoPlay", &SkeletonPreview::IsAutoPlay);
}

void SkeletonPreview::OnCreate() {
  anim_ = GetObject().Require<Skeleton>();
  animNames_ = anim_->AnimationNames();
}

void SkeletonPreview::OnFirstFrame() {
  if (IsAutoPlay) PlayNextAnim();
}

void SkeletonPreview::OnFrame() {
  if (IsAutoPlay && anim_->Elapsed() >= anim_->LengthOf(anim_->Current())) PlayNextAnim();
}

void SkeletonPreview::PlayNextAnim() {
  // at() throws for a skeleton without animations, before the modulo below could divide by zero.
  // With three animations the index runs 0, 1, 2, 0.
  anim_->Play(animNames_.at(curIndex_), !IsAutoPlay, false);
  curIndex_ = (curIndex_ + 1) % animNames_.size();
}

REGISTER_COMPONENT(LevelStart);
REGISTER_COMPONENT(PreviewStart);
REGISTER_COMPONENT(SkeletonPreview);

}  // namespace quib
