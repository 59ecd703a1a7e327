#pragma once

#include "level/objects/custom_object.h"

namespace quib {

class BrainDrive;

// A monster that falls, and walks only once it has landed.
class MonsterEgg final : public CustomPhysics2DObject {
 public:
  static void Describe(Fields<MonsterEgg>& fields);

  void CheckContent() const override;

  // Disabled, so that only the egg initialises it.
  Ref<BrainDrive> brainDrive;

 private:
  void Init() override;
  void HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) override;
};

}  // namespace quib
