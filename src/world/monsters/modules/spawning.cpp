/*
 * Lets out a monster, rock or boomerang when the wait has run out, the hero is near enough along x
 * and the monster is not dead. CustomUpdate asks IsDue, counts the spawn, restarts the wait
 * through Refresh and then calls Spawn, which sets the monster's state before it places the child.
 * CheckBallisticRock keeps its progress in rayPos_, speed_ and dTime_ from call to call, until
 * Refresh rewinds them to the start of a throw.
 */
#include "world/monsters/modules/spawning.h"

#include "engine/scene/object_template.h"
#include "framework/util/component_helper.h"
#include "framework/util/game_util.h"
#include "world/monsters/modules/contact.h"
#include "world/monsters/monster_state_controller.h"
#include "world/monsters/projectiles/boomerang.h"
#include "world/monsters/projectiles/rock.h"

namespace quib {
namespace {

// Above the monster's feet, so that the trial throw does not start in the ground.
constexpr float kThrowHeight = 0.1f;
// Of the trial throw: casts a second of flight, and the step that each adds.
constexpr float kCastsPerSecond = 10;
constexpr float kStepGrowth = 1.0f / 600;

}  // namespace

void MonsterBuff_Spawn::Init(const BuffParemaPtr& obj, bool isInit) {
  using ComponentHelper::FindComponentsInChildren;
  MonsterBuffBase::Init(obj, isInit);
  const MonsterType type = StateController().monsterType;
  if (type == MonsterType::Boomerang || type == MonsterType::Cloud) {
    // Spawn dereferences bulletRoot_ for a rock or a boomerang, so a monster that throws needs its
    // root found here.
    bulletRoot_ = FindComponentsInChildren<Object>(GetObject(), "bulletRoot");
  } else if (infos->Spawn.spawnType == SpawnType::Rock) {
    bulletRoot_ = FindComponentsInChildren<Object>(GetObject(), "shitou");
  }
  rayPos_ = GetObject().Position() + Vec2{0, kThrowHeight};
  if (type == MonsterType::Cannon) {
    GameUtil::SetLayer(GetObject(), LayerType::GroundNormal, GameDefine::SortingLayer::Role);
  }
}

void MonsterBuff_Spawn::Refresh() {
  spawnedAt_ = Time().SinceSceneLoad();
  speed_ = {};
  dTime_ = 0;
  rayPos_ = GetObject().Position() + Vec2{0, kThrowHeight};
}

bool MonsterBuff_Spawn::CheckBallisticRock() {
  const MonsterBuffParema_Spawn& info = infos->Spawn;
  const float flight = info.bulletTime;
  Gravity_ = {0, info.gravity};
  if (speed_ == Vec2{} && flight > 0) {
    // Solves target = start + v * t + g * t * t / 2 for v. With the hero 4 to the right and level
    // with rayPos_, a flight of 2 and a gravity of -10, v is (2, 0) - (0, -10) * 1 = (2, 10).
    speed_ = (HeroObject().Position() - rayPos_) / flight - Gravity_ * (flight / 2);
  }
  for (int count = 0; static_cast<float>(count) < flight * kCastsPerSecond; ++count) {
    const float step = static_cast<float>(count) * kStepGrowth;
    dTime_ += step;
    const Vec2 next = rayPos_ + (speed_ + Gravity_ * dTime_) * step;
    hit_ = Linecast(rayPos_, next, GroundLayers());
    if (hit_) break;
    rayPos_ = next;
  }
  return true;
}

void MonsterBuff_Spawn::CustomUpdate() {
  if (!IsDue()) return;
  ++spawnTimes_;
  Refresh();
  Spawn();
}

bool MonsterBuff_Spawn::IsDue() const {
  const MonsterBuffParema_Spawn& info = infos->Spawn;
  if (Time().SinceSceneLoad() - spawnedAt_ < info.delyTime) return false;
  // With a spawnCount of 3 this lets the spawn through at 0, 1 and 2 earlier ones and stops it at
  // 3.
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
  // For a monster that faces left, a spawnPosition of (0.5, 1) becomes (-0.5, 1), so one value
  // serves both sides.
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
