/*
 * Turns a touch into a collected item. A trigger or collision contact passes CanBeTakenBy and
 * reaches CollectItem, which shuts the item off, hides it and plays its sound. Announce then
 * reports it by message and Retire moves it to another layer, either from animation callbacks or
 * at once, depending on the quality setting. Items from a brick enter through MoveOut, and some of
 * them are collected there without any touch.
 */
#include "level/items/item_collect.h"

#include "data/config/sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "framework/save/quality.h"
#include "framework/util/component_helper.h"
#include "level/buffs/hero_buffs.h"
#include "level/hero/hero_data.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

// A star from a brick appears this much later, and this much higher.
constexpr float kStarDelay = 0.6f;
constexpr float kStarRise = 1.3f;

// Shared by all items: OnCreate adds an entry and OnDestroy erases it, so an override that skips
// the base call leaves the list wrong.
struct Collectables {
  std::vector<Ref<ItemCollect>> all;
};

std::vector<Ref<ParticleSystem>> ParticlesUnder(const Object& item, std::string_view child) {
  const Ref<Object> holder = item.FindChild(child);
  return holder ? holder->GetAllBelow<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{};
}

}  // namespace

void ItemCollect::Describe(Fields<ItemCollect>& fields) {
  fields.Inherit<ItemBase>().Add("itemValue", &ItemCollect::itemValue);
}

const std::vector<Ref<ItemCollect>>& ItemCollect::allUseCollect() {
  return Singleton<Collectables>().all;
}

void ItemCollect::OnCreate() {
  ItemBase::OnCreate();
  GetObject().GetOrAdd<IgnoreHitByBullet>();
  Singleton<Collectables>().all.emplace_back(this);
  // Until Init runs at the level start, CanBeTakenBy refuses each toucher.
  SetIsActived(false);
}

void ItemCollect::OnFirstFrame() {
  ItemBase::OnFirstFrame();
  if (itemType != ItemType::STAR) return;
  auto& slots = HeroData::This()->starArray;
  // Only the upper end is clamped: with three slots an index of 5 becomes 2, while a negative one
  // makes at() throw.
  starIndex = std::min(starIndex, static_cast<int>(slots.size()) - 1);
  slots.at(starIndex) = this;
}

void ItemCollect::OnDestroy() {
  std::erase(Singleton<Collectables>().all, this);
  ItemBase::OnDestroy();
}

void ItemCollect::Init() {
  ItemBase::Init();
  SetIsActived(true);
}

bool ItemCollect::CanBeTakenBy(const Ref<Object>& toucher) const {
  return IsActived() && BuffBase::HasBuff<ItemCollectBuff>(toucher);
}

void ItemCollect::HandleTriggerEnter(Collider& other) {
  if (!CanBeTakenBy(other.GetObject())) return;
  CollectItem();
  // Sent for a touched trigger only, not for a solid collision or for a bullet that MoveOut
  // collects by itself.
  if (itemType == ItemType::BULLET) Message::Send(MsgType::BOSS_BULLET_COLLECTED);
}

void ItemCollect::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  if (CanBeTakenBy(collision.object)) CollectItem();
}

void ItemCollect::CollectItem() {
  // Comes first, so that a second contact, say from another collider of the same hero, fails
  // CanBeTakenBy and the item counts once.
  SetIsActived(false);
  for (const auto& sprite : GetObject().GetAllBelow<SpriteRenderer>()) sprite->SetEnabled(false);
  for (const auto& glow : ParticlesUnder(GetObject(), "star")) glow->GetObject().SetActive(false);
  PlaySound();

  // With effects, Announce waits for the animation's special event and Retire for its end, so the
  // object needs an AnimateEvent. Without effects both run now, and the "idle" call, which passes
  // no callbacks, clears those left by an earlier animation.
  if (Quality::ShowsEffects()) {
    PlayAnim(ANIM_TRIGGER_HIT, {this, &ItemCollect::Retire}, {this, &ItemCollect::Announce});
    for (const auto& sparks : ParticlesUnder(GetObject(), "hitParticle")) sparks->Play();
  } else {
    Retire();
    Announce();
    PlayAnim("idle");
  }
}

void ItemCollect::PlaySound() {
  if (itemType == ItemType::STAR && HeroData::This()->target == this) {
    Message::Send(MsgType::FINDING_STAR, false);
  }
  static constexpr std::pair<ItemType, SOUNDID> kSounds[] = {
      {ItemType::BULLET, SOUNDID::SOUND_GET_BULLET},
      {ItemType::INVINCIBLE, SOUNDID::SOUND_GET_NIUBILITY},
      {ItemType::TIME, SOUNDID::SOUND_GET_TIME},
      {ItemType::MAGNET, SOUNDID::SOUND_GET_MAGNET},
      {ItemType::LIFE, SOUNDID::SOUND_GET_LIFE},
      {ItemType::STAR, SOUNDID::SOUND_GET_STAR},
      {ItemType::PIG, SOUNDID::SOUND_GET_PIG},
      {ItemType::BIG, SOUNDID::SOUND_GET_GRAVITY},
      {ItemType::GEM, SOUNDID::SOUND_GET_CHESS},
  };
  if (itemType == ItemType::COIN) {
    PlayRisingSound(SOUNDID::SOUND_GET_COIN);
    return;
  }
  for (const auto& [type, sound] : kSounds) {
    // The qualifier is needed because the member PlaySound hides the free function of that name. A
    // type missing from the table stays silent.
    if (type == itemType) quib::PlaySound(sound);
  }
}

void ItemCollect::Announce() {
  Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{itemType, itemValue, starIndex});
}

void ItemCollect::Retire() {
  SetIsActived(false);
  ComponentHelper::SetTransformsLayer(GetObject(), LayerType::Invisiable);
}

void ItemCollect::MoveOut(float) {
  if (itemType == ItemType::STAR) {
    CallAfter(kStarDelay, {this, &ItemCollect::RaiseStar});
    return;
  }
  // A coin or bullet is collected as soon as its "out" animation ends, with no buff check; other
  // types are activated and wait for a touch.
  PlayAnim(ANIM_TRIGGER_OUT, {this, [this] {
                                SetIsActived(true);
                                if (itemType == ItemType::COIN || itemType == ItemType::BULLET) {
                                  CollectItem();
                                }
                              }});
}

void ItemCollect::RaiseStar() {
  // The star's sprite must sit on the first child, since no other child is tried.
  GetObject().ChildAt(0).Require<SpriteRenderer>().SetEnabled(true);
  SetIsActived(true);
  GetObject().Move(kUp * kStarRise);
}

REGISTER_COMPONENT(ItemCollect);

}  // namespace quib
