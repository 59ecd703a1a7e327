#pragma once

#include "level/objects/custom_object.h"

namespace quib {

// Kills whatever enters it: by a fall when it is the map's "BottomEdge", else as a trap.
class TriggerGameOver final : public ITrigger {
 private:
  void HandleTriggerEnter(Collider& other) override;
};

}  // namespace quib
