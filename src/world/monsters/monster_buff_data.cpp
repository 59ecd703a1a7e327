/*
 * Ties the keys of a brain's written data to the members of the modules' blocks. MonsterBuffData
 * names the blocks and a block names its own values, so the key speedMove inside Move ends up in
 * Move.speedMove. The strings have to match the written data letter for letter, odd spellings
 * included, and renaming a member does not rename its key. The modules read the result through
 * infos, and MonsterBrain::Check tests part of it beforehand.
 */
#include "world/monsters/monster_buff_data.h"

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace quib {

void MonsterBuffParema_Move::Describe(Fields<MonsterBuffParema_Move>& fields) {
  using Block = MonsterBuffParema_Move;
  // MonsterBuff_Move uses speedRush and distance only when canRush is set, since its CheckRush
  // returns at once without it.
  fields.Add("speedMove", &Block::speedMove)
      .Add("gravityScale", &Block::gravityScale)
      .Add("canRush", &Block::canRush)
      .Add("speedRush", &Block::speedRush)
      .Add("stunTime", &Block::stunTime)
      .Add("distance", &Block::distance)
      .Add("leftRange", &Block::leftRange)
      .Add("rightRange", &Block::rightRange)
      .Add("isLookAtHero", &Block::isLookAtHero);
}

void MonsterBuffParema_Slime::Describe(Fields<MonsterBuffParema_Slime>& fields) {
  fields.Add("speed", &MonsterBuffParema_Slime::speed);
}

void AnimEvent::Describe(Fields<AnimEvent>& fields) {
  fields.Add("time", &AnimEvent::time)
      .Add("functionName", &AnimEvent::functionName)
      .Add("stringParameter", &AnimEvent::stringParameter);
}

void MonsterBuffParema_Animation::Describe(Fields<MonsterBuffParema_Animation>& fields) {
  using Block = MonsterBuffParema_Animation;
  fields.Add("moveRangeTop", &Block::moveRangeTop)
      .Add("moveRangeBottom", &Block::moveRangeBottom)
      .Add("moveRangeLeft", &Block::moveRangeLeft)
      .Add("moveRangeRight", &Block::moveRangeRight)
      .Add("animTime", &Block::animTime)
      .Add("animType", &Block::animType)
      .Add("waitTimeTop", &Block::waitTimeTop)
      .Add("waitTimeBottom", &Block::waitTimeBottom)
      .Add("waitTimeLeft", &Block::waitTimeLeft)
      .Add("waitTimeRight", &Block::waitTimeRight)
      .Add("animEvent", &Block::animEvent);
}

void MonsterBuffParema_Parabola::Describe(Fields<MonsterBuffParema_Parabola>& fields) {
  using Block = MonsterBuffParema_Parabola;
  fields.Add("force", &Block::force)
      .Add("jumpLandingWaitTime", &Block::jumpLandingWaitTime)
      .Add("isTurnDirectionAfterJump", &Block::isTurnDirectionAfterJump);
}

void MonsterBuffParema_Die::Describe(Fields<MonsterBuffParema_Die>& fields) {
  using Block = MonsterBuffParema_Die;
  fields.Add("willBeKilledByStamping", &Block::willBeKilledByStamping)
      .Add("willKillHeroByTouching", &Block::willKillHeroByTouching)
      .Add("isTriggerHeroRebound", &Block::isTriggerHeroRebound);
}

void MonsterBuffParema_Angry::Describe(Fields<MonsterBuffParema_Angry>& fields) {
  using Block = MonsterBuffParema_Angry;
  // One index across the three lists makes one entry. MonsterBrain::Check rejects lists that are,
  // say, 2, 2 and 1 long, even when the brain does not list the Angry module.
  fields.Add("hp", &Block::hp).Add("angryType", &Block::angryType).Add("brains", &Block::brains);
}

void MonsterBuffParema_Spawn::Describe(Fields<MonsterBuffParema_Spawn>& fields) {
  using Block = MonsterBuffParema_Spawn;
  // The meaning of bulletTime depends on spawnType, and MonsterBrain::Check wants it above 0 for
  // Rock and Boomerang but not for Spawn. With a spawnType of None neither child nor bulletTime is
  // tested.
  fields.Add("child", &Block::child)
      .Add("spawnType", &Block::spawnType)
      .Add("spawnPosition", &Block::spawnPosition)
      .Add("bulletTime", &Block::bulletTime)
      .Add("gravity", &Block::gravity)
      .Add("delyTime", &Block::delyTime)
      .Add("distanceToActive", &Block::distanceToActive)
      .Add("speedBack", &Block::speedBack)
      .Add("spawnCount", &Block::spawnCount);
}

void MonsterBuffParema_Hp::Describe(Fields<MonsterBuffParema_Hp>& fields) {
  using Block = MonsterBuffParema_Hp;
  // The default hp of 0 does not pass MonsterBrain::Check when the brain lists MonsterBuff_Hp, so
  // such a brain has to give its own.
  fields.Add("hp", &Block::hp)
      .Add("bulletDropHp", &Block::bulletDropHp)
      .Add("stepDropHp", &Block::stepDropHp);
}

void MonsterBuffParema_SelfKilling::Describe(Fields<MonsterBuffParema_SelfKilling>& fields) {
  fields.Add("time", &MonsterBuffParema_SelfKilling::time);
}

void MonsterBuffData::Describe(Fields<MonsterBuffData>& fields) {
  // A new block needs an entry here as well as its member, or its written values have nowhere to
  // go.
  fields.Inherit<BuffParema>()
      .Add("Move", &MonsterBuffData::Move)
      .Add("Slime", &MonsterBuffData::Slime)
      .Add("Animation", &MonsterBuffData::Animation)
      .Add("Parabola", &MonsterBuffData::Parabola)
      .Add("Die", &MonsterBuffData::Die)
      .Add("Angry", &MonsterBuffData::Angry)
      .Add("Spawn", &MonsterBuffData::Spawn)
      .Add("Hp", &MonsterBuffData::Hp)
      .Add("SelfKilling", &MonsterBuffData::SelfKilling)
      .Add("Boss1", &MonsterBuffData::Boss1)
      .Add("Boss2", &MonsterBuffData::Boss2)
      .Add("Boss3", &MonsterBuffData::Boss3)
      .Add("Boss4", &MonsterBuffData::Boss4)
      .Add("Boss5", &MonsterBuffData::Boss5);
}

}  // namespace quib
