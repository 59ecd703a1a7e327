#pragma once

#include "level/objects/roles.h"
#include "world/monsters/monster_buff_base.h"

namespace quib {

// Who hurts whom when the hero, or a shot, touches the monster.
class MonsterBuff_Die final : public MonsterBuffBase, public IStampable {
 public:
  bool WillBeKilledByStamping() const override { return willBeKilledByStamping; }
  bool IsTriggerHeroRebound() const override { return isTriggerHeroRebound; }

  void OnCollisionEnter(const Collision& collision) override;

  bool willBeKilledByStamping = false;
  bool willKillHeroByTouching = false;
  bool isTriggerHeroRebound = true;

 private:
  void Init(const BuffParemaPtr& obj, bool isInit) override;
  void CollisionHero(const Collision& collision);
  // The hero has landed on the monster.
  void TouchMonster(Object& hero);
  void HurtHero(Object& hero) const;
};

// Leaves a cached effect in the world, beside `sibling` in the tree.
void PlaceEffect(std::string_view name, const Object& sibling, Vec2 position);

}  // namespace quib
