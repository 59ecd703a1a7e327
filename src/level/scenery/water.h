#pragma once

#include "engine/tilemap/map_object.h"
#include "framework/engine_names.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace quib {

// A pool that fills its map rectangle, and ripples when something enters or leaves it.
class waveTest final : public Component, public ICustomActor {
 public:
  static void Describe(Fields<waveTest>& fields);

  // Throws at the first of the material's six values that the map does not give.
  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void playWaterDrop() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnFrame() override;
  void Splash(const Object& cause, float waveHeight);
  SpriteRenderer& Surface() const;

  Ref<ParticleSystem> waterDrop_;
  float time_ = 0;
  bool isAnim_ = false;
};

}  // namespace quib
