/*
 * Gives monster modules their shared values and their state controller, and holds the helpers that
 * tell the hero's side and the monster's facing, which is the sign of its x scale.
 */
#include "world/monsters/monster_buff_base.h"

#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {

void MonsterBuffBase::Init(const BuffParemaPtr& obj, bool isInit) {
  BuffBase::Init(obj, isInit);
  // Data of another type leaves infos as it was.
  if (auto data = std::dynamic_pointer_cast<const MonsterBuffData>(obj)) infos = std::move(data);
}

void MonsterBuffBase::RemoveBuff() {
  IsActive = false;
  BuffBase::RemoveBuff();
}

MonsterStateController& MonsterBuffBase::StateController() const {
  // Looked up at the first call and then kept.
  if (!stateController_) stateController_ = GetObject().GetOrAdd<MonsterStateController>();
  return *stateController_;
}

LayerMask MonsterBuffBase::GroundLayers() {
  return HeroMovementControllor::This()->groundLayerMask;
}

Object& HeroObject() { return HeroData::This()->GetObject(); }

int SideOfHero(const Object& object) {
  return HeroObject().Position().x >= object.Position().x ? 1 : -1;
}

int FacingOf(const Object& object) { return object.LocalScale().x < 0 ? -1 : 1; }

void Mirror(Object& object) { object.SetLocalScale(object.LocalScale() * Vec2{-1, 1}); }

}  // namespace quib
