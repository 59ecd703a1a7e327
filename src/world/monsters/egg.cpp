/*
 * Holds back a monster's walking while it falls. `Init` turns on physics, strikes walking from the
 * brain's module list and starts the brain; a later collision with footing adds walking with the
 * brain's own data.
 */
#include "world/monsters/egg.h"

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "world/monsters/modules/walking.h"
#include "world/monsters/monster_brain.h"

namespace quib {

void MonsterEgg::Describe(Fields<MonsterEgg>& fields) {
  fields.Inherit<CustomPhysics2DObject>().Add("brainDrive", &MonsterEgg::brainDrive);
}
REGISTER_COMPONENT(MonsterEgg);

void MonsterEgg::CheckContent() const {
  if (!brainDrive || !brainDrive->brain) throw MissingObject("a brain written out in the egg");
}

void MonsterEgg::Init() {
  // Until now it has hung still: an egg placed in a map would have landed unheard while loading.
  rig->SetSimulated(true);
  if (auto& brain = brainDrive->brain) {
    // This has to come before the brain is initialised below, or the monster could walk in
    // mid-air.
    std::erase(brain->monsterBuffType, MonsterBuffType::MonsterBuff_Move);
  }
  brainDrive->OnLevelInit();
}

void MonsterEgg::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR /*side*/) {
  using enum LayerType;
  // Traps count as footing too, so a monster that lands on one also gets its walking module.
  constexpr auto kFooting = LayerMask::Of(GroundNormal, GroundIgnoreFromBottom, GroundIgnoreFromTop,
                                          GroundForMonster, Trap);
  const auto& brain = brainDrive->brain;
  if (brain && kFooting.Has(collision.object->GetLayer())) {
    BuffBase::Add<MonsterBuff_Move>(GetObject(), brain->data);
  }
}

}  // namespace quib
