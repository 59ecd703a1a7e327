/*
 * Declares a collectable that the map can configure through its properties. It needs a coin
 * template and an effect, which `CheckContent` demands, and it owns the routine that finishes the
 * thrown coins.
 */
#pragma once

#include <vector>

#include "engine/physics/material.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/map_object.h"
#include "level/items/item_collect.h"

namespace engine {
class ParticleSystem;
}

namespace quib {

class ItemCoin;

// Bursts into coins at the hero's touch.
class ItemPig final : public ItemCollect, public ICustomActor {
 public:
  static void Describe(Fields<ItemPig>& fields);

  void Init(TmxObject& mapObject, const MapProperties& props) override;
  void CheckContent() const override;

  Asset<ObjectTemplate> coin;
  // The map's "gold" property replaces this value; 0 or less throws no coins.
  int count = 0;
  // The upward force on each coin.
  float height = 0;
  PhysicsMaterial pm;
  Ref<ParticleSystem> triggerEffect;

 private:
  using ItemCollect::Init;
  void HandleTriggerEnter(Collider& other) override;
  Ref<ItemCoin> ThrowCoin() const;
  Routine enableCollision(std::vector<Ref<ItemCoin>> coins);
};

}  // namespace quib
