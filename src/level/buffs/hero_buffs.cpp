/*
 * Gives the hero timed powers and shows their effects. ItemCollectBuff listens for collected items
 * and hands them on to the hero or to an effect, while the other buffs do their work in Init and
 * CustomUpdate and undo it in RemoveBuff. Invincibility and revival change collision settings that
 * reach beyond the buff itself, so whatever they switch off has to be switched on again at their
 * end.
 */
#include "level/buffs/hero_buffs.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/object_template.h"
#include "framework/assets/asset_cache.h"
#include "framework/assets/prefab_helper.h"
#include "framework/defs/animation_names.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "level/behaviours/movers.h"
#include "level/hero/hero.h"
#include "level/hero/hero_animation.h"
#include "level/hero/hero_movement.h"
#include "level/items/item_collect.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

// Shared by the buffs and the invincibility bubble, so that picture and power are given the same
// length.
constexpr float kPowerUpSeconds = 15;
// The height above the feet from which the magnet's reach is measured.
constexpr float kMagnetHeight = 0.79999995f;

// Switches the whole pair of layers, not one object's collider.
void LetHeroTouchTraps(bool touch) {
  Singleton<Physics>().SetLayersCollide(LayerType::Hero, LayerType::Trap, touch);
}

void TriggerHeroAnimator(const char* trigger) {
  if (const auto animation = HeroAnimControllor::This()) animation->PlayAnimTrigger(trigger);
}

void AttachEffect(const char* name, Object& parent) {
  const Ref<Object> effect = AssetCache::inst().InstantiatePrefab(name);
  if (!effect) return;
  // With the local placement kept and then zeroed, the effect sits at the parent's origin and
  // moves with it.
  effect->SetParent(&parent, Keep::Local);
  effect->SetLocalPosition({});
}

}  // namespace

void InvincibleBuff::Init(const BuffParemaPtr& obj, bool isInit) {
  BuffBase::Init(obj, isInit);
  LetHeroTouchTraps(false);
}

void InvincibleBuff::RemoveBuff() {
  LetHeroTouchTraps(true);
  Hero::This()->StopIgnoringBosses();
  BuffBase::RemoveBuff();
}

void MagnetBuff::CustomUpdate() {
  // Without its own parameter a magnet has no reach.
  const auto* parema = dynamic_cast<const MagnetParema*>(buffParema.get());
  if (!parema) return;
  // With the feet at (3, 1) the centre is about (3, 1.8). At a reach of 2, a coin at (4, 2.8) is
  // about 1.41 away and is drawn.
  const Vec2 centre = GetObject().Position() + kUp * kMagnetHeight;
  for (const Ref<ItemCollect>& item : ItemCollect::allUseCollect()) {
    const bool drawn = item->itemType == ItemType::COIN || item->itemType == ItemType::BULLET;
    Object& object = item->GetObject();
    if (drawn && item->IsActived() &&
        Distance(centre, object.Position()) < parema->magnetDistance &&
        !object.Get<TrackerController2D>()) {
      TrackerController2D::Add(object, GetObject(), {}, {parema->magnetSpeed, parema->magnetSpeed});
    }
  }
}

void MagnetBuff::RemoveBuff() {
  TriggerHeroAnimator(GameDefine::ANIM_TRIGGER_NORMAL);
  BuffBase::RemoveBuff();
}

void ReviveBuff::Init(const BuffParemaPtr& obj, bool isInit) {
  BuffBase::Init(obj, isInit);
  isRemoved_ = false;
  // A restart only renews the clock; the animation and the layers were switched when the buff was
  // new.
  if (!isInit) return;
  TriggerHeroAnimator(GameDefine::ANIM_TRIGGER_REVIVE);
  Hero::SetTouchesDangers(false);
}

// Finds stomps by a probe, as the protected hero touches no monster. Only a hero moving down can
// stomp, so standing still or rising ends the check, as does a monster that stomping would not
// kill.
void ReviveBuff::CustomUpdate() {
  HeroMovementControllor& movement = *HeroMovementControllor::This();
  if (!movement.IsCheckGround() || movement.rig->velocity.y >= 0) return;
  const RayHit hit = movement.ProbeUnderFeet(LayerMask::Of(LayerType::Monster));
  const Ref<IStampable> monster = hit ? hit.GetObject().Get<IStampable>() : nullptr;
  if (!monster || !monster->WillBeKilledByStamping()) return;

  if (monster->IsTriggerHeroRebound()) movement.rebound(kUp * movement.monsterJumpAc());
  MsgKillSomeOne::inst().Send(GetObject(), hit.GetObject(), DeathType::hero, 1);
  if (const auto effect =
          AssetCache::inst().InstantiatePrefab(AssetCache::PREFAB_EFF_KILLMONSTER)) {
    // Put beside the hero rather than below it, so the effect stays where the kill happened.
    effect->SetParent(GetObject().Parent());
    effect->SetPosition(GetObject().Position());
  }
}

void ReviveBuff::EndProtection() {
  // RemoveBuff comes here first and OnDestroy again later; the exchange lets only the first call
  // act.
  if (std::exchange(isRemoved_, true)) return;
  TriggerHeroAnimator(GameDefine::ANIM_TRIGGER_NORMAL);
  Hero::SetTouchesDangers(true);
}

void ReviveBuff::RemoveBuff() {
  EndProtection();
  BuffBase::RemoveBuff();
}

// The layer switches outlast the level, so they are put back however the buff ends.
void ReviveBuff::OnDestroy() {
  EndProtection();
  BuffBase::OnDestroy();
}

void ItemCollectBuff::OnCreate() {
  // BuffBase::OnDestroy takes this listener off again.
  Message::AddListener(MsgType::ITEM_COLLECT, {this, &ItemCollectBuff::OnItemCollect});
}

// Boosts chosen at the entry arrive by the same message as items found in the level, so both get
// their effect here. LIFE and BULLET_BAG only show something; their amounts are not changed here.
void ItemCollectBuff::OnItemCollect(const ItemCollectInfo& item) {
  Hero& hero = *Hero::This();
  switch (item.itemType) {
    case ItemType::INVINCIBLE:
      hero.AddInvincibleBuff(kPowerUpSeconds);
      ShowInvincibility();
      break;
    case ItemType::MAGNET: hero.AddMagenetBuff(kPowerUpSeconds); break;
    case ItemType::LIFE: AttachEffect(AssetCache::PREFAB_EFF_HERO_ITEM_LIFE, GetObject()); break;
    case ItemType::BULLET_BAG:
      AttachEffect(AssetCache::PREFAB_EFF_HERO_USE_BULLET_BAG, GetObject());
      break;
    case ItemType::PIG:
      InstantiateAt(*RequireAsset<ObjectTemplate>("Items/ItemPig"), hero.GetObject().Position());
      break;
    default: break;
  }
}

void ItemCollectBuff::ShowInvincibility() {
  // Removed at once, so a second pickup leaves one bubble: picked up at 0 s and again at 10 s, the
  // old bubble goes at 10 s and the new one at 25 s.
  if (const auto old = GetObject().FindChild(EnumName(ItemType::INVINCIBLE))) old->DestroyNow();
  const auto place = [this](const Ref<Object>& bubble) {
    if (!bubble) return;
    bubble->SetPosition(GetObject().Position() + kUp * GameDefine::TileBite);
    // This name is how the next pickup finds the bubble.
    bubble->name = EnumName(ItemType::INVINCIBLE);
    bubble->DestroyAfter(kPowerUpSeconds);
  };
  PrefabHelper::setPrefebOnParent(AssetCache::PREFAB_EFF_HERO_ITEM_INVINCIBLE, GetObject(),
                                  {this, place}, true, true);
}

}  // namespace quib
