/*
 * Runs the shell that a snail turns into. It does nothing until a TURN_TO_BULLET message names its
 * object; after that, touches and stomps switch it between lying in Stun and rolling. SetRolling
 * makes each switch, keeping the flag, layer, monster state and effects in step. Velocity is
 * derived from the monster state, so the state has to be set before CheckRigVelocity runs.
 * BlueSnail only stores its map object and properties.
 */
#include "world/monsters/snail.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "framework/assets/asset_names.h"
#include "framework/messages/typed_messages.h"
#include "level/effects/effect_controllor.h"
#include "level/hero/hero_movement.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

// The wall probe starts just outside the box.
constexpr float kProbeWidths = 0.501f;
constexpr float kProbeLength = 0.2f;

}  // namespace

REGISTER_COMPONENT(MonsterSnail_Bullet);
REGISTER_COMPONENT(BlueSnail);

void MonsterSnail_Bullet::OnCreate() {
  CustomPhysics2DObject::OnCreate();
  stateController_ = GetObject().Require<MonsterStateController>();
  Message::AddListener(MsgType::TURN_TO_BULLET, {this, &MonsterSnail_Bullet::OnTurnToBullet});
  Message::AddListener(MsgType::KILL_SOMEONE, {this, &MonsterSnail_Bullet::OnDieEvent});
}

void MonsterSnail_Bullet::OnTurnToBullet(const MsgOneTurnToBullet& turn) {
  // The message reaches every listening shell, so each must check that it is the one meant.
  if (turn.m_bullet != &GetObject()) return;
  isEnable_ = true;
  // Only remembered here; SetRolling puts it on the object at the first roll, and it stays on
  // through later rests.
  rollingLayer_ = turn.m_layer;
  rig->velocity = {};
  stateController_->SetMonsterState(MonsterState::Stun);
  EffectControllor& effects = *stateController_->effectControllor;
  effects.ShowEffect(EffectType::SetActive, SnailStunName);
  effects.ShowEffect(EffectType::Anim, Action{}, {std::string("sleep2"), true, true});
}

void MonsterSnail_Bullet::CustomUpdate() {
  // A snail that has not been seen yet must not set off at a shell's speed.
  if (!isEnable_) return;
  CheckTurnDirection();
  CheckRigVelocity();
}

void MonsterSnail_Bullet::CheckTurnDirection() {
  const auto& box = GetObject().Require<BoxCollider>();
  const Vec2 ahead = kRight * direction_;
  // For a box 1 wide, centred at x 4 and heading right, the probe runs from 4.501 to 4.701, so it
  // does not start inside the shell's own box.
  const Vec2 from = GetObject().Position() + box.Offset() + ahead * (box.Size().x * kProbeWidths);
  if (Raycast(from, ahead, kProbeLength, HeroMovementControllor::This()->groundLayerMask)) {
    TurnDirection();
  }
}

void MonsterSnail_Bullet::TurnDirection() {
  direction_ = -direction_;
  // Needed at once because SetRolling ends with the wall check, after its own velocity update.
  CheckRigVelocity();
}

void MonsterSnail_Bullet::CheckRigVelocity() {
  const MonsterState state = stateController_->monsterState();
  if (state == MonsterState::Die || state == MonsterState::Stun) {
    rig->velocity = {};
  } else {
    // Only x is set, so a rolling shell keeps its vertical speed and can fall off an edge. A
    // resting or dead one loses both parts.
    rig->velocity.x = Speed * direction_;
  }
}

void MonsterSnail_Bullet::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR /*side*/) {
  if (!isEnable_) return;
  Object& other = *collision.object;
  const CONTRACT_DIR side = Physics2DHelper::GetContractDir(collision, &GetObject());
  // Traps come first, so they kill from whichever side they are touched. The message names the
  // shell as its own killer and comes back through OnDieEvent.
  if (other.GetLayer() == LayerType::Trap) {
    MsgKillSomeOne::inst().Send(GetObject(), GetObject(), DeathType::trap, 1);
  } else if (side == CONTRACT_DIR::LEFT || side == CONTRACT_DIR::RIGHT) {
    OnSideTouched(other, side);
  } else if (side == CONTRACT_DIR::BOTTOM && other.GetLayer() == LayerType::Hero) {
    OnStomped(other);
  }
}

void MonsterSnail_Bullet::OnSideTouched(Object& other, CONTRACT_DIR side) {
  // Whatever touches a resting shell from the side sets it off, not just the hero, and that first
  // touch kills nobody. Once rolling, it kills heroes and monsters and ignores other things here.
  if (!isRolling_) {
    direction_ = side == CONTRACT_DIR::LEFT ? -1 : 1;
    StartRolling();
  } else if (LayerMask::Of(LayerType::Hero, LayerType::Monster).Has(other.GetLayer())) {
    MsgKillSomeOne::inst().Send(GetObject(), other, DeathType::monster, 1);
  }
}

void MonsterSnail_Bullet::OnStomped(const Object& hero) {
  HeroMovementControllor& movement = *HeroMovementControllor::This();
  // The bounce follows the shell's own up axis, normalised so that the shell's scale does not
  // change its strength.
  movement.rebound(GetObject().World().yAxis.Normalized() * movement.monsterJumpAc());
  PlaceEffect(AssetNames::PREFAB_EFF_KILLMONSTER2, GetObject(), hero.Position());
  // A stomp toggles: it stops a rolling shell and sets off a resting one.
  if (isRolling_) {
    RevokeStun();
    return;
  }
  // Away from the hero: a shell at x 5 under a hero at x 4.8 rolls right. With equal x it rolls
  // left.
  direction_ = GetObject().Position().x > hero.Position().x ? 1 : -1;
  StartRolling();
}

void MonsterSnail_Bullet::StartRolling() { SetRolling(true); }

void MonsterSnail_Bullet::RevokeStun() { SetRolling(false); }

void MonsterSnail_Bullet::SetRolling(bool rolling) {
  isRolling_ = rolling;
  GetObject().SetLayer(rollingLayer_);
  stateController_->SetMonsterState(rolling ? MonsterState::BulletRolling : MonsterState::Stun);

  EffectControllor& effects = *stateController_->effectControllor;
  // The star and the body are shown only at rest; the shell effect takes their place during the
  // roll.
  for (const std::string_view part : {SnailStunName, SnailBodyName}) {
    rolling ? effects.HideEffect(EffectType::SetActive, part)
            : effects.ShowEffect(EffectType::SetActive, part);
  }
  rolling ? effects.ShowEffect(EffectType::SnailShell) : effects.HideEffect(EffectType::SnailShell);

  rig->velocity = {};
  CheckRigVelocity();
  // Last, so that a shell kicked against a wall turns round at once instead of pushing into it.
  CheckTurnDirection();
}

void MonsterSnail_Bullet::OnDieEvent(const MsgKillSomeOne& kill) {
  if (kill.m_defender != &GetObject()) return;
  // Before the shell is enabled, a kill is handled here only if the object is already on the
  // BulletForAll layer.
  if (isEnable_ || GetObject().GetLayer() == LayerType::BulletForAll) OnDie();
}

void MonsterSnail_Bullet::OnDie() {
  stateController_->SetMonsterState(MonsterState::Die);
  GetObject().Destroy();
}

void BlueSnail::Init(TmxObject& mapObject, const MapProperties& props) {
  tmxObject = mapObject;
  properties = props;
}

}  // namespace quib
