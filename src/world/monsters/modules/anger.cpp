/*
 * Makes a monster change its behaviour at set hit points. The hit point module announces a loss
 * with `KILL_CHANGE_HP`; the angry module then looks up the points that are left and carries out
 * the matching reaction. A change of brain goes through a further message to `MonsterBuff_Change`,
 * which puts the replacement in place and removes the old monster.
 */
#include "world/monsters/modules/anger.h"

#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "level/effects/effect_controllor.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/modules/walking.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

constexpr float kAngrySpeedUp = 1.5f;
constexpr Vec2 kReplacementOffset{0, -1};

}  // namespace

void MonsterBuff_Angry::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  hash_.clear();
  const auto& [hp, angryType, brains] = infos->Angry;
  // The three lists are parallel. If their lengths differ the table stays empty and the monster
  // never reacts; if a threshold occurs twice, the later entry wins.
  if (hp.size() == angryType.size() && hp.size() == brains.size()) {
    for (std::size_t i = 0; i < hp.size(); ++i) {
      hash_[hp[i]] = {angryType[i], brains[i]};
      if (angryType[i] == AngryType::ChangeBrain && !HasBuff<MonsterBuff_Change>(GetObject())) {
        Add<MonsterBuff_Change>(GetObject());
      }
    }
  }
  // Added on the first initialisation only, so that a repeated one does not register the listener
  // twice.
  if (isInit) Message::AddListener(MsgType::KILL_CHANGE_HP, {this, &MonsterBuff_Angry::OnAngry});
}

void MonsterBuff_Angry::OnAngry(const MsgKillSomeOne& kill) {
  if (kill.m_defender != &GetObject()) return;
  const auto hitPoints = GetBuff<MonsterBuff_Hp>(GetObject());
  if (!hitPoints) return;
  // Only an exact match counts: with a threshold of 2, a hit that takes the monster from 3 to 1
  // passes over it.
  if (const auto found = hash_.find(hitPoints->getCurHp()); found != hash_.end()) {
    React(found->second, found->first);
  }
}

void MonsterBuff_Angry::React(const AngryInfo& reaction, int hp) {
  switch (reaction.angryType) {
    case AngryType::None: break;
    case AngryType::ChangeBrain: MsgOneChangeBrain::inst().Send(GetObject(), reaction.brain); break;
    case AngryType::TurnToBullet:
      Remove<MonsterBuff_Move>(GetObject());
      Remove<MonsterBuff_Die>(GetObject());
      MsgOneTurnToBullet::inst().Send(GetObject(), LayerType::BulletForAll);
      break;
    case AngryType::Skull:
      StateController().SetMonsterState(MonsterState::Angry);
      GetObject().Require<MonsterBuff_Move>().speed *= kAngrySpeedUp;
      break;
    case AngryType::CactusDropHp:
      // The effect is named after the points before a loss of one: dropping to 2 hides "3".
      StateController().effectControllor->HideEffect(EffectType::SetActive, std::to_string(hp + 1));
      break;
  }
}

void MonsterBuff_Change::OnCreate() {
  Message::AddListener(MsgType::CHANGE_BRAIN, {this, &MonsterBuff_Change::OnChangeBrain});
}

void MonsterBuff_Change::OnChangeBrain(const MsgOneChangeBrain& change) {
  Object& monster = GetObject();
  if (change.m_changer != &monster) return;
  if (change.m_brain) {
    InstantiateAt(*change.m_brain, monster.Position() + kReplacementOffset, monster.Parent());
  }
  // A frame may hold more physics steps, and in those there must not be two of it.
  monster.SetActive(false);
  monster.Destroy();
}

}  // namespace quib
