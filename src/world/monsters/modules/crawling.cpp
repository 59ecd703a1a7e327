/*
 * Moves the monster along its own axes and probes for ground and wall after each step. Because a
 * turn rotates those axes, the same code serves floors, walls and ceilings.
 */
#include "world/monsters/modules/crawling.h"

#include "engine/physics/physics.h"
#include "level/effects/effect_controllor.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

constexpr float kGroundReach = 0.15f;
constexpr float kWallProbeHeight = 0.1f;
constexpr float kWallReach = 0.1f;
// Long enough to be clear of the corner that it has just turned.
constexpr float kSecondsBetweenTurns = 0.2f;

}  // namespace

void MonsterBuff_Slime::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  StateController().SetMonsterState(MonsterState::Move);
  StateController().effectControllor->ShowEffect(EffectType::Anim, Action{},
                                                 {std::string("walk"), true, true});
}

void MonsterBuff_Slime::CustomUpdate() {
  if (StateController().monsterState() != MonsterState::Move) return;
  Object& monster = GetObject();
  const Vec2 ahead = monster.World().xAxis.Normalized();
  const Vec2 up = monster.World().yAxis.Normalized();
  monster.Move(ahead * infos->Slime.speed);
  // Only the probing pauses after a turn; the monster has already moved on above.
  if (Time().SinceSceneLoad() - turnedAt_ < kSecondsBetweenTurns) return;

  const Vec2 feet = monster.Position();
  const bool ground{Raycast(feet, -up, kGroundReach, GroundLayers())};
  const bool wall{Raycast(feet + up * kWallProbeHeight, ahead, kWallReach, GroundLayers())};
  // Ground without a wall means carry on. Ground and wall together turn it up the wall, and
  // neither turns it down round the edge.
  if (ground == wall) TurnDirection(wall);
}

void MonsterBuff_Slime::TurnDirection(bool left) {
  turnedAt_ = Time().SinceSceneLoad();
  // Facing flips the angle: at a wall, 1 gives 90 degrees and -1 gives -90.
  GetObject().Turn((left ? 90.0f : -90.0f) * static_cast<float>(FacingOf(GetObject())));
}

}  // namespace quib
