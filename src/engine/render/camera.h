#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Shows the world around its object. The view grows with the object's distance, |z|, and is as wide
// as the screen's shape makes it. Screen points are design pixels from the top left corner.
class Camera final : public Component {
 public:
  // The distance at which one world unit is 100 design pixels on a screen of the design's shape.
  static constexpr float kStandardZ = -6.72f;
  static constexpr float kStandardHalfHeight = 3.6f;

  static void Describe(Fields<Camera>& fields);
  // The one that is drawn: the live camera that was enabled first. Null when there is none.
  static Ref<Camera> Main();

  // Half of what is seen at the present distance, in world units. At z 0, as at the standard one.
  float HalfHeight() const;
  float HalfWidth() const;
  Rect WorldArea() const;
  // The vertical opening, in degrees, that gives this relation of view to distance.
  static float FieldOfView();

  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 point) const;
  // As drawn: between the last two physics poses.
  Affine DrawnWorldToScreen() const;

  void OnEnable() override;
  void OnDisable() override;

  Color backgroundColor{0, 0, 0, 1};

 private:
  Affine WorldToScreenAround(Vec2 centre) const;
};

// Covers the whole view with its colour, in front of the world and behind the widgets.
class ScreenMask final : public Renderer {
 public:
  ScreenMask();

  Rect WorldBounds() const override;
  void Draw(const View& view) const override;
};

}  // namespace engine
