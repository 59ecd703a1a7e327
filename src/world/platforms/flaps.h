#pragma once

#include <string_view>
#include <vector>

#include "engine/tilemap/map_object.h"
#include "level/objects/custom_object.h"

namespace engine {
class Renderer;
}

namespace quib {

class RotateController;

// A floor of two flaps that swing open a moment after the hero touches it, and come back later.
class TriggerBreakElevator final : public EnvActor, public ICustomActor {
 public:
  // Mark the map keys that are meant for the left and the right flap.
  static constexpr std::string_view LTag = "L_";
  static constexpr std::string_view RTag = "R_";

  static void Describe(Fields<TriggerBreakElevator>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  // Arms it.
  void Refresh();

  Ref<RotateController> triggerRotateL;
  Ref<RotateController> triggerRotateR;
  Ref<BoxCollider> leftBox2D;
  Ref<BoxCollider> rightBox2d;
  // Seconds: the flaps hold, fade out, and stay away. Without a `resetTime` they never return.
  float roleDuration = 1;
  float hideDuration = 0.5f;
  float resetTime = 2;

 private:
  using Renderers = std::vector<Ref<Renderer>>;

  void Init() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
  void Open();
  Renderers GetRendererList() const;
  Routine WaitEndEffect(Renderers renderers);
  static void DoFade(Renderer& renderer, bool shown, float seconds);
  void SetActive(bool active);

  // Spans both flaps, and only waits for the hero.
  Ref<BoxCollider> box2D_;
  bool isTrigger_ = false;
};

}  // namespace quib
