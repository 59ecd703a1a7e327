#include "world/monsters/modules/spawning.h"

#include "engine/scene/object_template.h"
#include "framework/util/component_helper.h"
#include "framework/util/game_util.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/monster_state_controller.h"
#include "world/monsters/projectiles/boomerang.h"
#include "world/monsters/projectiles/rock.h"

namespace quib {

void MonsterBuff_Spawn::Init(const BuffParemaPtr& obj, bool isInit) {
  using ComponentHelper::FindComponentsInChildren;
  MonsterBuffBase::Init(obj, isInit);
  const MonsterType type = StateController().monsterType;
  if (type == MonsterType::Boomerang || type == MonsterType::Cloud) {
    bulletRoot_ = FindComponentsInChildren<Object>(GetObject(), "bulletRoot");
  } else if (infos->Spawn.spawnType == SpawnType::Rock) {
    bulletRoot_ = FindComponentsInChildren<Object>(GetObject(), "shitou");
  }
  if (type == MonsterType::Cannon) {
    GameUtil::SetLayer(GetObject(), LayerType::GroundNormal, GameDefine::SortingLayer::Role);
  }
}

void MonsterBuff_Spawn::Refresh() { spawnedAt_ = Time().SinceSceneLoad(); }

void MonsterBuff_Spawn::CustomUpdate() {
  if (!IsDue()) return;
  ++spawnTimes_;
  Refresh();
  Spawn();
}

bool MonsterBuff_Spawn::IsDue() const {
  const MonsterBuffParema_Spawn& info = infos->Spawn;
  if (Time().SinceSceneLoad() - spawnedAt_ < info.delyTime) return false;
  if (info.spawnCount > 0 && spawnTimes_ >= info.spawnCount) return false;
  const float distance = std::abs(HeroObject().Position().x - GetObject().Position().x);
  return distance <= info.distanceToActive && !StateController().IsDead();
}

void MonsterBuff_Spawn::Spawn() {
  const MonsterBuffParema_Spawn& info = infos->Spawn;
  if (info.spawnType == SpawnType::None) return;
  Object& monster = GetObject();
  const bool throws = info.spawnType != SpawnType::Spawn;
  // Aiming may turn the monster, and its hand with it.
  StateController().SetMonsterState(throws ? MonsterState::Aim : MonsterState::Shoot);
  const Vec2 facing{static_cast<float>(FacingOf(monster)), 1};
  const Vec2 point = monster.Position() + info.spawnPosition * facing;
  Object& child = InstantiateAt(*info.child, point, throws ? &*bulletRoot_ : nullptr);

  if (info.spawnType == SpawnType::Boomerang) {
    child.Require<BulletBoomerang>().Init(info, HeroObject(), *this);
  } else if (info.spawnType == SpawnType::Rock) {
    if (const auto contact = monster.Get<MonsterBuff_Die>())
      contact->willBeKilledByStamping = false;
    child.Require<BulletRock>().Init(info, HeroObject(), monster);
  }
}

}  // namespace quib
