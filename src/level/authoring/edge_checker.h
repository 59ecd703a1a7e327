#pragma once

#include <array>
#include <tuple>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "framework/engine_names.h"

namespace quib {

// Probes, every frame, from three points on each edge of its collider's bounds for ground nearby.
class EdgeChecker final : public Component {
 public:
  enum class Edge { Right, Left, Top, Bottom };
  // From left to right, or from top to bottom.
  enum class Pos { Min, Center, Max };

  static void Describe(Fields<EdgeChecker>& fields);

  // What the point's rays last hit, which may be this object's own collider; null for nothing.
  Ref<Collider> GetHitInfo(Edge edge, Pos pos) const;

  void OnCreate() override;

  // Whether another object is within reach of the point.
  bool isHitRightTop = false, isHitRightCenter = false, isHitRightBottom = false;
  bool isHitLeftTop = false, isHitLeftCenter = false, isHitLeftBottom = false;
  bool isHitTopLeft = false, isHitTopCenter = false, isHitTopRight = false;
  bool isHitBottomLeft = false, isHitBottomCenter = false, isHitBottomRight = false;

  float CheckLeftDistance = 0.2f;
  float CheckRightDistance = 0.2f;
  float CheckTopDistance = 0.2f;
  float CheckBottomDistance = 0.2f;
  LayerMask groundLayerMask;

 private:
  void OnFrame() override;
  // `direction` is in the object's space. Gives the flags of the Min, Center and Max points.
  std::tuple<bool, bool, bool> Probe(Edge edge, Vec2 min, Vec2 max, Vec2 direction, float distance);

  std::array<std::array<Ref<Collider>, 3>, 4> hintInfos_;
  Ref<Collider> collider_;
};

}  // namespace quib
