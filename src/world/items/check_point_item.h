#pragma once

#include "level/items/item_base.h"

namespace quib {

// A pennant out of a brick. It notes where the hero touched it.
class ItemCheckPoint final : public ItemBase {
 public:
  void MoveOut(float height) override;

 private:
  void Init() override;
  void HandleTriggerEnter(Collider& other) override;
};

}  // namespace quib
