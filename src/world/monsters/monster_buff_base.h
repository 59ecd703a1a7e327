#pragma once

#include "level/buffs/buff_base.h"
#include "world/monsters/monster_buff_data.h"

namespace quib {

class MonsterStateController;

// One behaviour of a monster, added by its brain. An override of Init calls this one first.
class MonsterBuffBase : public BuffBase {
 public:
  // The module stops at once, though its component lasts to the end of the frame.
  void RemoveBuff() override;
  // For whoever puts a monster to sleep while it is out of sight.
  virtual void ActiveChanged(bool /*active*/) {}

 protected:
  void Init(const BuffParemaPtr& obj, bool isInit) override;

  // The monster's; added when it has none.
  MonsterStateController& StateController() const;
  // What the hero can stand on, which is what monsters probe for too.
  static LayerMask GroundLayers();

  std::shared_ptr<const MonsterBuffData> infos;

 private:
  mutable Ref<MonsterStateController> stateController_;
};

// Throws outside a level.
Object& HeroObject();
// 1 when the hero is level with the object or to its right, else -1.
int SideOfHero(const Object& object);
// -1 for a mirrored object, else 1.
int FacingOf(const Object& object);
void Mirror(Object& object);

}  // namespace quib
