#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class Renderer;
}

namespace quib {

class Arguments;
struct MsgCameraAction;

// Follows the hero within the map, looking ahead, and obeys CAMERA_ACTION.
class CameraController final : public Component {
 public:
  static void Describe(Fields<CameraController>& fields);

  // The rightmost and the leftmost x that may be seen. A 0 leaves that limit as it is.
  void SetCameraLimit(float cameraMaxX, float cameraMinX);
  void SetOnHero();
  // Moves to the target, if any, and to the z `zoomValue`. A time of -1 means at once.
  void FocusOnTarget(const Ref<Object>& target, float zoomValue, float time, bool hasLimit);

  void OnCreate() override;
  void OnFirstFrame() override { IsFollowing = false; }
  void OnDestroy() override;

  // The dead zone on each axis, and how fast a gap beyond it closes.
  Vec2 Margin;
  Vec2 smoothing{1, 1};
  // The curtain; optional.
  Ref<Renderer> loadingMask;
  bool IsFollowing = false;
  // Off, the camera sticks to the hero without looking ahead.
  bool IsFollowOffect = true;

 private:
  void OnStep() override;
  void OnLevelInited();
  void OnCameraActon(const MsgCameraAction& action);
  void OnHeroSwitchDir(int direction) { heroDir_ = direction; }
  void Focus(const Arguments& params);
  void FadeCurtain(bool closed);
  void CreateWeather(const std::string& path);

  float cameraHalfWidth() const;
  // Where the camera would like to be.
  Vec2 PointAhead() const;
  Vec2 WithinLimits(Vec2 centre) const;

  Ref<Object> player_;
  // The corners of what may be seen. They hold for the view's edges, so the window may be resized.
  Vec2 min_;
  Vec2 max_;
  float orthographic_ = 0;
  int heroDir_ = 1;
  Tween zoom_;
};

}  // namespace quib
