#pragma once

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class Camera;
class Skeleton;
}  // namespace engine

// Components that start the work of a scene.
namespace quib {

// In the scene "Game": has the map loaded.
class LevelStart final : public Component {
 public:
  static void Describe(Fields<LevelStart>& fields);
  void OnFirstFrame() override;

  Ref<Camera> mCamera;
};

// Announces a level's start in a scene that only shows objects.
class PreviewStart final : public Component {
 public:
  void OnFirstFrame() override;
};

// Plays the animations of its object's skeleton in turn.
class SkeletonPreview final : public Component {
 public:
  static void Describe(Fields<SkeletonPreview>& fields);

  void PlayNextAnim();
  void OnCreate() override;
  void OnFirstFrame() override;

  // Off, each animation loops until the next is asked for.
  bool IsAutoPlay = true;

 private:
  void OnFrame() override;

  Ref<Skeleton> anim_;
  std::vector<std::string> animNames_;
  std::size_t curIndex_ = 0;
};

}  // namespace quib
