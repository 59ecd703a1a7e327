#pragma once

#include <string>

#include "engine/tilemap/map_object.h"
#include "framework/engine_names.h"

// Small components that settle how a piece of scenery looks.
namespace quib {

// Repeats its sprite, a tile at a time, over the map rectangle on whose bottom edge it stands.
class chunck final : public Component, public ICustomActor {
 public:
  void Init(TmxObject& mapObject, const MapProperties& props) override;
};

// A cave on its own: the covers below it fade while the hero is in its trigger.
class doubleCaveBrick final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { TellCovers(other, false); }
  void OnTriggerExit(Collider& other) override { TellCovers(other, true); }

 private:
  void TellCovers(const Collider& visitor, bool show) const;
};

// A cover that shows the world's cave picture of the number "spriteID".
class hideCaveBrick final : public Component, public ICustomActor {
 public:
  void Init(TmxObject& mapObject, const MapProperties& props) override;
};

// Fills its particle system with blank particles.
class posionParticle final : public Component {
 public:
  static constexpr int particleNum = 10;

  void OnCreate() override;
};

// Gives the first renderer on or below it the material at the path "matName".
class UpdateMaterials final : public Component, public ICustomActor {
 public:
  static void Describe(Fields<UpdateMaterials>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void OnFirstFrame() override;

  std::string matName;
};

}  // namespace quib
