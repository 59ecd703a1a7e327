/*
 * Sorts the monster's collisions by layer and side into kill messages, in which either the monster
 * or the hero is the defender. It takes no hit points itself: `MonsterBuff_Hp` listens for these
 * messages and does the subtraction. The flags copied from the brain decide whether a landing
 * hurts the monster or counts as a touch.
 */
#include "world/monsters/modules/contact.h"

#include "engine/physics/collision.h"
#include "engine/scene/object_template.h"
#include "framework/assets/asset_cache.h"
#include "framework/messages/typed_messages.h"
#include "framework/save/quality.h"
#include "level/hero/hero_movement.h"
#include "level/objects/contact_side.h"

namespace quib {

void MonsterBuff_Die::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  willBeKilledByStamping = infos->Die.willBeKilledByStamping;
  willKillHeroByTouching = infos->Die.willKillHeroByTouching;
  isTriggerHeroRebound = infos->Die.isTriggerHeroRebound;
}

void MonsterBuff_Die::OnCollisionEnter(const Collision& collision) {
  using enum LayerType;
  constexpr auto kShots = LayerMask::Of(BulletForMonster, BulletForHero, BulletForAll);
  const Layer layer = collision.object->GetLayer();
  if (layer == Hero) {
    CollisionHero(collision);
  } else if (kShots.Has(layer)) {
    MsgKillSomeOne::inst().Send(collision.object, GetObject(), DeathType::bullet, 1);
  }
}

void MonsterBuff_Die::CollisionHero(const Collision& collision) {
  // `BOTTOM` stands for the hero landing on the monster. `NONE` has no effect, and the remaining
  // sides count as a touch.
  switch (Physics2DHelper::GetContractDirOnMonster(collision, &GetObject())) {
    case CONTRACT_DIR::NONE: break;
    case CONTRACT_DIR::BOTTOM: TouchMonster(*collision.object); break;
    default: HurtHero(*collision.object); break;
  }
}

void MonsterBuff_Die::TouchMonster(Object& hero) {
  // The rebound comes before the question of who is hurt, so the hero also bounces off a monster
  // that stamping cannot kill.
  if (isTriggerHeroRebound) {
    HeroMovementControllor& movement = *HeroMovementControllor::This();
    movement.rebound(kUp * movement.monsterJumpAc());
  }
  if (!willBeKilledByStamping) {
    HurtHero(hero);
    return;
  }
  MsgKillSomeOne::inst().Send(hero, GetObject(), DeathType::hero, 1);
  if (Quality::ShowsEffects()) {
    PlaceEffect(AssetCache::PREFAB_EFF_KILLMONSTER, GetObject(), GetObject().Position());
  }
}

void MonsterBuff_Die::HurtHero(Object& hero) const {
  if (willKillHeroByTouching) MsgKillSomeOne::inst().Send(GetObject(), hero, DeathType::monster, 1);
}

void PlaceEffect(std::string_view name, const Object& sibling, Vec2 position) {
  // A name without a cached prefab leaves no effect and raises no error.
  if (const auto effect = AssetCache::inst().GetPrefabs(name)) {
    InstantiateAt(*effect, position, sibling.Parent());
  }
}

}  // namespace quib
