#pragma once

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace quib {

// Lets a row of coins fall. Each of its children holds one coin as its own first child.
class MapItemCoinButton final : public Component {
 public:
  // Whatever bumps into it first spends it, but only the hero frees the coins.
  void OnCollisionEnter(const Collision& collision) override;

  bool isActive = true;
};

}  // namespace quib
