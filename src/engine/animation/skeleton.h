#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/renderer.h"

namespace engine {

// Shows a rig and plays its animations. It does no work from frame to frame: the pose is worked out
// from the clock when it is drawn.
class Skeleton final : public Renderer {
 public:
  static void Describe(Fields<Skeleton>& fields);

  bool Has(std::string_view name) const { return rig_ && rig_->Find(name); }
  // In the order of the rig's file.
  std::vector<std::string> AnimationNames() const;
  // One pass of that animation in seconds; 0 for an unknown one.
  float LengthOf(std::string_view name) const;
  // The animation being played: from the start the template's, or else the rig's first. Empty only
  // when the rig has none.
  std::string_view Current() const;

  // Starts from the beginning, blending out of the present pose when `mix` is set. False, and
  // nothing changes, for an unknown animation.
  bool Play(std::string_view name, bool loop, bool mix = true);
  // Seconds into the current animation, not wrapped.
  float Elapsed() const;
  void Seek(float elapsed);
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckContent() const override;

 private:
  const Rig::Motion* CurrentMotion() const;
  std::vector<Pose> CurrentPose() const;
  // Plays `animation_` after it, or the rig, was written by name.
  void Restart();
  void ApplyTimeScale() { SetTimeScale(timeScale_); }

  Asset<Rig> rig_;
  std::string animation_;
  bool loop_ = true;
  float timeScale_ = 1;

  // Elapsed() was `elapsedThen_` at the engine time `then_`, and has grown at `pace_` since.
  float elapsedThen_ = 0;
  double then_ = 0;
  float pace_ = 0;
  // The pose that the current animation blends out of; empty for none.
  std::vector<Pose> mixedFrom_;
};

}  // namespace engine
