#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class Animator;
}

namespace quib {

class SceneParticle;

// A cloud that crosses the map to the right, again and again.
class TriggerCloud final : public Component {
 public:
  static void Describe(Fields<TriggerCloud>& fields);
  void OnFirstFrame() override;

 private:
  void Drift();
  void StartOver();

  float minX_ = 0;
  float maxX_ = 0;
  // How far beyond the map it travels.
  float width_ = 5;
  float moveSpeed_ = 0.5f;  // tiles a second
};

// Sand, its first child, that wells up every so often; or a column that whirls from the start.
class TriggerSand final : public Component {
 public:
  NAMED_MEMBER_ENUM(SandType, Lind, Column);

  static void Describe(Fields<TriggerSand>& fields);
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Play();
  void Sink();

  Ref<SceneParticle> particle_;
  std::vector<Ref<Animator>> aniList_;
  Vec2 initPos_;
  Ref<Object> sand_;
  SandType sandType_ = SandType::Lind;
};

}  // namespace quib
