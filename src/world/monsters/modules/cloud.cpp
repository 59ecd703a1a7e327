/*
 * Drifts the monster sideways while the hero is farther off than `distanceToActive`, and holds it
 * still at that distance or nearer.
 */
#include "world/monsters/modules/cloud.h"

#include <cmath>
#include <string>

#include "framework/util/game_util.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {

void MonsterBuff_Cloud::CustomUpdate() {
  Object& cloud = GetObject();
  const float distance = std::abs(HeroObject().Position().x - cloud.Position().x);
  GameUtil::Log("cloud to hero: " + std::to_string(distance));
  if (distance <= info.distanceToActive) return;

  cloud.Move({info.flySpeed * static_cast<float>(direction), 0});
  const float x = cloud.Position().x;
  // The direction is tested as well, so a cloud already past an edge keeps heading back instead of
  // turning again.
  if ((direction < 0 && x <= leftRangeX) || (direction > 0 && x >= rightRangeX)) {
    direction = -direction;
  }
  StateController().SetMonsterState(MonsterState::Move);
}

}  // namespace quib
