/*
 * Gives the hero its timed powers, turns contacts during invincibility into kills, and updates
 * physics and HeroData when it takes hold of a vine or rope or lets go. Init prepares the message
 * listeners and the check-point template that the handlers use. The collision handlers look for
 * the invincibility buff on the object itself, and the bosses they let the hero pass through stay
 * listed until StopIgnoringBosses.
 */
#include "level/hero/hero.h"

#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "level/buffs/hero_buffs.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

using Refresh = BuffParema::RefreshdurationType;

// Returns the derived type, so that a caller such as AddMagenetBuff can fill in its own fields
// before handing it over.
template <class Parema = BuffParema>
std::shared_ptr<Parema> Lasting(float seconds, Refresh type) {
  auto parema = std::make_shared<Parema>();
  parema->duration = seconds;
  parema->type = type;
  return parema;
}

// On a vine, rattanType must have left getOn and rattanEnd first, or SetHeroState refuses JUMP
// while the position still changes to AIR.
void LetGo() {
  HeroData::This()->SetHeroState(HeroState::JUMP);
  HeroData::This()->heroPosState = HeroPositionState::AIR;
}

}  // namespace

void Hero::Describe(Fields<Hero>& fields) {
  fields.Inherit<RoleActor>()
      .Add("m_MagnetDistance", &Hero::m_MagnetDistance)
      .Add("m_MagnetSpeed", &Hero::m_MagnetSpeed)
      .Add("magnetEffect", &Hero::magnetEffect);
}

// Works on whole layers, so it affects every collider on the hero's layer, not just this object's.
void Hero::SetTouchesDangers(bool touch) {
  using enum LayerType;
  for (const LayerType danger : {Monster, BulletForHero, BulletForAll, Trap}) {
    Singleton<Physics>().SetLayersCollide(LayerType::Hero, danger, touch);
  }
}

void Hero::Init() {
  BecomeThis();
  RoleActor::Init();
  rig->SetSimulated(true);
  rig->velocity = {};
  BuffBase::Add<ItemCollectBuff>(GetObject());
  SetTouchesDangers(true);
  checkPoint_ = LoadAsset<ObjectTemplate>(checkPointPath);
  Message::AddListener(MsgType::CHECK_POINT_ITEM_USED, {this, &Hero::OnCheckPointItemUsed});
  Message::AddListener(MsgType::KILL_SOMEONE, {this, &Hero::OnKillSomeOne});
  Message::AddListener(MsgType::ITEM_COLLECT, {this, &Hero::OnItemCollect});
  // The listeners only ever lower these flags: one coin or one kill settles the matter until the
  // next Init.
  isFinishWithoutCollectCoin = isFinishWithoutKillMonster = true;
}

void Hero::OnKillSomeOne(const MsgKillSomeOne& kill) {
  // The killer is not looked at; only the hero's own death is left out.
  if (kill.m_defender != &GetObject()) isFinishWithoutKillMonster = false;
}

void Hero::OnItemCollect(const ItemCollectInfo& item) {
  if (item.itemType == ItemType::COIN) isFinishWithoutCollectCoin = false;
}

void Hero::OnCheckPointItemUsed() {
  if (!checkPoint_) throw MissingObject(checkPointPath);
  // Only one marker stands at a time, so the earlier one goes before the new one is placed.
  if (point_) point_->Destroy();
  point_ = InstantiateAt(*checkPoint_, GetObject().Position());
}

void Hero::AddMagenetBuff(float magnetTime) {
  const auto parema = Lasting<MagnetParema>(magnetTime, Refresh::Add);
  parema->effectObj = magnetEffect;
  parema->magnetDistance = m_MagnetDistance;
  parema->magnetSpeed = m_MagnetSpeed;
  BuffBase::Add<MagnetBuff>(GetObject(), parema);
}

void Hero::AddInvincibleBuff(float time) {
  BuffBase::Add<InvincibleBuff>(GetObject(), Lasting(time, Refresh::Add));
}

void Hero::AddReviveBuff(float time) {
  BuffBase::Add<ReviveBuff>(GetObject(), Lasting(time, Refresh::Reset));
}

void Hero::Crush(Object& victim) {
  MsgKillSomeOne::inst().Send(GetObject(), victim, DeathType::hero,
                              std::numeric_limits<int>::max());
}

void Hero::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  Object& other = *collision.object;
  // Only ordinary monsters are dealt with at first touch; shots and bosses wait for
  // HandleCollisionStay.
  if (other.GetLayer() != LayerType::Monster || !GetObject().Get<InvincibleBuff>()) return;
  if (const auto monster = other.Get<IMonster>(); monster && !monster->IsBoss()) Crush(other);
}

void Hero::HandleCollisionStay(const Collision& collision, CONTRACT_DIR) {
  constexpr auto kCrushable =
      LayerMask::Of(LayerType::Monster, LayerType::BulletForAll, LayerType::BulletForHero);
  Object& other = *collision.object;
  if (!kCrushable.Has(other.GetLayer()) || !GetObject().Get<InvincibleBuff>()) return;
  // Shots have no IMonster and are crushed like ordinary monsters; only a boss gets past this
  // block.
  if (const auto monster = other.Get<IMonster>(); !monster || !monster->IsBoss()) {
    Crush(other);
    return;
  }
  // Only this pair of colliders is switched off, and it is remembered so that the collision can be
  // restored later.
  Singleton<Physics>().SetPairCollides(*collider2d, *collision.collider, false);
  ignoreColliderList_.push_back(collision.collider);
}

void Hero::StopIgnoringBosses() {
  // The list is emptied before the loop, so a second call restores nothing twice. A boss destroyed
  // in the meantime is skipped.
  for (const Ref<Collider>& boss : std::exchange(ignoreColliderList_, {})) {
    if (boss) Singleton<Physics>().SetPairCollides(*collider2d, *boss, true);
  }
}

void Hero::GetOnRattan() {
  rig->gravityScale = 0;
  HeroData::This()->rattanType = RattanType::getOn;
}

void Hero::GetOffRattan() {
  // Must come before LetGo: with getOn still set, IsOnRattan would be true and the change to JUMP
  // would be dropped.
  HeroData::This()->rattanType = RattanType::getOff;
  LetGo();
}

void Hero::GetOnRope() { HeroMovementControllor::This()->CleanJumpCount(); }

void Hero::GetOffRope() {
  auto& hinge = GetObject().Require<HingeJoint>();
  hinge.SetEnabled(false);
  hinge.connectedBody = nullptr;
  LetGo();
}

REGISTER_COMPONENT(Hero);

}  // namespace quib
