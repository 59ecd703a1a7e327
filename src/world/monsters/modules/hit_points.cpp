/*
 * Keeps a monster's hit points and its fuse. `OnHurt` picks the loss by the kind of death, `SetHp`
 * applies it and ends in `Die` at 0, and then `KILL_CHANGE_HP` tells modules such as
 * `MonsterBuff_Angry`.
 */
#include "world/monsters/modules/hit_points.h"

#include <algorithm>

#include "data/config/sounds.h"
#include "engine/physics/collider.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/modules/walking.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

bool IsRollingShell(const Ref<Object>& attacker) {
  const auto monster = attacker ? attacker->Get<MonsterStateController>() : nullptr;
  return monster && monster->monsterState() == MonsterState::BulletRolling;
}

}  // namespace

void MonsterBuff_Hp::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  SetHp(infos->Hp.hp);
  if (isInit) Message::AddListener(MsgType::KILL_SOMEONE, {this, &MonsterBuff_Hp::OnHurt});
  // Fetched after `SetHp`, so on the first initialisation `move_` is still null there and setting
  // the starting points does not shift the origin.
  move_ = GetObject().Get<MonsterBuff_Move>();
  GetObject().GetOrAdd<ICanHitByBullet>();
}

void MonsterBuff_Hp::SetHp(int hp) {
  const bool hurt = std::max(hp, 0) < hp_;
  hp_ = std::max(hp, 0);
  if (hp_ == 0) {
    Die();
    return;
  }
  // A hit that does not kill sounds like one that does.
  if (hurt) PlaySound(SOUNDID::SOUND_MOSTER_DIE);
  if (move_) {
    // A stacked monster that loses its lowest segment sinks by a tile, and its origin with it.
    move_->origin.y += GameDefine::TileBite;
  }
}

void MonsterBuff_Hp::Die() {
  PlaySound(SOUNDID::SOUND_MOSTER_DIE);
  StateController().SetMonsterState(MonsterState::Die);
  if (const auto collider = GetObject().Get<Collider>()) collider->SetEnabled(false);
}

void MonsterBuff_Hp::OnHurt(const MsgKillSomeOne& kill) {
  if (kill.m_defender != &GetObject()) return;
  // Stored before `SetHp`, so that the kind of death is already known when the state becomes
  // `Die`.
  StateController().deathType = kill.m_deathType;
  switch (kill.m_deathType) {
    case DeathType::none:
    case DeathType::hero: SetHp(hp_ - infos->Hp.stepDropHp); break;
    case DeathType::fall:
    case DeathType::trap: SetHp(0); break;
    case DeathType::bullet:
      // A rolling shell kills outright whatever is left; another shot with a drop of 1 takes 3
      // points to 2.
      SetHp(IsRollingShell(kill.m_attacker) ? 0 : hp_ - infos->Hp.bulletDropHp);
      // A fatal shot ends here without the message below, whereas a fatal stamp, fall or trap
      // still sends it.
      if (hp_ == 0) return;
      break;
    default: break;
  }
  kill.Send(MsgType::KILL_CHANGE_HP);
}

void MonsterBuff_SelfKilling::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  litAt_ = Time().SinceSceneLoad();
  StateController().SetMonsterState(MonsterState::Boom);
}

void MonsterBuff_SelfKilling::CustomUpdate() {
  if (Time().SinceSceneLoad() - litAt_ >= infos->SelfKilling.time) {
    StateController().SetMonsterState(MonsterState::Die);
  }
}

}  // namespace quib
