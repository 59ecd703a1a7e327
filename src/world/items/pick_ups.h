#pragma once

#include "level/items/item_collect.h"

// The collectables that differ from a plain ItemCollect.
namespace quib {

// Vanishes when it falls out of the map.
class ItemCoin final : public ItemCollect {
 public:
  ItemCoin() { itemType = ItemType::COIN; }

  // For a coin from a piggy bank: from now on it is solid, and so comes to rest on the ground.
  void PigStartEat();
  void PigPut() { isInited = true; }

 private:
  void HandleTriggerEnter(Collider& other) override;
};

// An apple to throw.
class ItemBullet final : public ItemCollect {
 public:
  ItemBullet() { itemType = ItemType::BULLET; }

 private:
  void Init() override;
};

// Only a solid collision collects it.
class ItemBig final : public ItemCollect {
 private:
  void HandleTriggerEnter(Collider& /*other*/) override {}
};

}  // namespace quib
