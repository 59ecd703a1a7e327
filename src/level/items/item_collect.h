#pragma once

#include <vector>

#include "level/items/item_base.h"

namespace quib {

// The id under which a level remembers an item as taken: its stars are 800 to 802.
constexpr int LevelItemId(ItemType type, int index) { return static_cast<int>(type) * 100 + index; }

// An item that the hero collects by touching it, which sends ITEM_COLLECT.
class ItemCollect : public ItemBase {
 public:
  static void Describe(Fields<ItemCollect>& fields);
  // Every one that exists, collected or not.
  static const std::vector<Ref<ItemCollect>>& allUseCollect();

  void MoveOut(float height) override;
  virtual void CollectItem();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  int itemValue = 1;

 protected:
  void Init() override;
  void HandleTriggerEnter(Collider& other) override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;

 private:
  bool CanBeTakenBy(const Ref<Object>& toucher) const;
  // Sounds the pick-up, and ends the star finder when this is the star it points at.
  void PlaySound();
  void Announce();
  void Retire();
  void RaiseStar();
};

}  // namespace quib
