/*
 * Turns the main camera's place and distance into a view of the world: how much of it is seen, and
 * the map between world and screen points. Enabling and disabling maintain the compositor's shared
 * camera list, whose front is the main one. Both point conversions use one private map, so they
 * stay each other's inverse. A mask renderer, sorted last, paints the whole view.
 */
#include "engine/render/camera.h"

#include <limits>

#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/render/compositor.h"
#include "engine/scene/fields.h"

namespace engine {

void Camera::Describe(Fields<Camera>& fields) {
  fields.Add("backgroundColor", &Camera::backgroundColor);
}
REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  const auto& cameras = Singleton<Compositor>().cameras_;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Singleton<Compositor>().cameras_.emplace_back(this); }

void Camera::OnDisable() {
  std::erase_if(Singleton<Compositor>().cameras_,
                [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

float Camera::HalfHeight() const {
  const float z = GetObject().Z();
  // At twice the standard distance, z -13.44, this gives 7.2. A height of zero would make the zoom
  // divide by zero, so z 0 takes the standard height.
  return z == 0 ? kStandardHalfHeight : kStandardHalfHeight * std::abs(z / kStandardZ);
}

float Camera::HalfWidth() const { return HalfHeight() * Singleton<Screen>().Aspect(); }

Rect Camera::WorldArea() const {
  return Rect::Around(GetObject().Position(), Vec2{HalfWidth(), HalfHeight()} * 2);
}

float Camera::FieldOfView() { return 2 * std::atan2(kStandardHalfHeight, -kStandardZ) * kRadToDeg; }

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return WorldToScreenAround(GetObject().Position()).Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  return WorldToScreenAround(GetObject().Position()).Inverse().Point(point);
}

Affine Camera::DrawnWorldToScreen() const {
  return WorldToScreenAround(GetObject().DrawnWorld().origin);
}

Affine Camera::WorldToScreenAround(Vec2 centre) const {
  const Vec2 screen = Singleton<Screen>().Size();
  const float zoom = screen.y / (2 * HalfHeight());
  // Read from the right: the centre moves to the origin, is scaled, then shifts to the screen's
  // middle. The y scale is negative because screen y runs down.
  return Affine::Place(screen / 2, 0, {zoom, -zoom}) * Affine::Place(-centre);
}

ScreenMask::ScreenMask() {
  color = {0, 0, 0, 1};
  SetSortingLayer(Singleton<Settings>().sortingLayers.back());
  sortingOrder = std::numeric_limits<int>::max();
}
REGISTER_COMPONENT(ScreenMask);

Rect ScreenMask::WorldBounds() const {
  constexpr float kEverywhere = 1e9f;
  return Rect::Around({}, {kEverywhere, kEverywhere});
}

void ScreenMask::Draw(const View& view) const {
  view.canvas.FillRect(view.canvas.VisibleArea(), {}, PaintIn(view));
}

}  // namespace engine
