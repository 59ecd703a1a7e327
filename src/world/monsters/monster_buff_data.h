// The values of a monster's modules, one block a module. Lengths are world units, times seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/resources/resources.h"
#include "level/buffs/buff_base.h"
#include "world/bosses/boss_graph.h"

namespace engine {
struct ObjectTemplate;
}

namespace quib {

struct MonsterBuffParema_Move {
  static void Describe(Fields<MonsterBuffParema_Move>& fields);

  float speedMove = 0;     // its sign is the first direction, unless `isLookAtHero`
  float gravityScale = 0;  // 0 also makes the body kinematic
  bool canRush = false;
  float speedRush = 0;
  float stunTime = 0;
  float distance = 0;  // of its sight
  // From the start. With both 0 only walls turn it.
  float leftRange = 0;
  float rightRange = 0;
  bool isLookAtHero = false;
};

struct MonsterBuffParema_Slime {
  static void Describe(Fields<MonsterBuffParema_Slime>& fields);

  float speed = 0;  // a physics step
};

struct AnimEvent {
  NAMED_MEMBER_ENUM(FunctionName, SetAnimation, filp_x);

  static void Describe(Fields<AnimEvent>& fields);

  float time = 0;  // one beyond the path's end is at its end
  FunctionName functionName = FunctionName::SetAnimation;
  std::string stringParameter;
};

// A path from the top left to the bottom right of a box around the start.
struct MonsterBuffParema_Animation {
  static void Describe(Fields<MonsterBuffParema_Animation>& fields);

  float moveRangeTop = 0;
  float moveRangeBottom = 0;
  float moveRangeLeft = 0;
  float moveRangeRight = 0;
  float animTime = 0;  // of one pass
  WrapMode animType = WrapMode::Default;
  float waitTimeTop = 0;
  float waitTimeBottom = 0;
  float waitTimeLeft = 0;
  float waitTimeRight = 0;
  std::vector<AnimEvent> animEvent;
};

struct MonsterBuffParema_Parabola {
  static void Describe(Fields<MonsterBuffParema_Parabola>& fields);

  Vec2 force;  // the facing gives the sign of x
  float jumpLandingWaitTime = 0;
  bool isTurnDirectionAfterJump = false;
};

struct MonsterBuffParema_Die {
  static void Describe(Fields<MonsterBuffParema_Die>& fields);

  bool willBeKilledByStamping = false;
  bool willKillHeroByTouching = false;
  bool isTriggerHeroRebound = true;
};

// Become another monster; become a shell to kick; get angry and faster; lose a segment.
NAMED_ENUM(AngryType, None, ChangeBrain, TurnToBullet, Skull, CactusDropHp);

// Three lists of one length: at these hit points, this reaction, with this replacement.
struct MonsterBuffParema_Angry {
  static void Describe(Fields<MonsterBuffParema_Angry>& fields);

  std::vector<int> hp;
  std::vector<AngryType> angryType;
  std::vector<Asset<ObjectTemplate>> brains;
};

NAMED_ENUM(SpawnType, None, Rock, Boomerang, Spawn);

struct MonsterBuffParema_Spawn {
  static void Describe(Fields<MonsterBuffParema_Spawn>& fields);

  Asset<ObjectTemplate> child;
  SpawnType spawnType = SpawnType::None;
  Vec2 spawnPosition;    // from a monster that faces right
  float bulletTime = 0;  // a rock's time of flight; a boomerang's speed
  float gravity = 0;     // negative is down
  float delyTime = 0;    // between two spawns
  float distanceToActive = 0;
  float speedBack = 0;  // a boomerang's, a physics step
  int spawnCount = 0;   // 0 or less is no limit
};

struct MonsterBuffParema_Hp {
  static void Describe(Fields<MonsterBuffParema_Hp>& fields);

  int hp = 0;
  int bulletDropHp = 999;
  int stepDropHp = 1;
};

struct MonsterBuffParema_SelfKilling {
  static void Describe(Fields<MonsterBuffParema_SelfKilling>& fields);

  float time = 0;
};

// A drifting cloud's. No brain has a block of these, so a cloud keeps the defaults.
struct MonsterBuffParema_Cloud {
  float flyRangeLeft = 0;
  float flyRangeRight = 0;
  float flySpeed = 0;  // a physics step
  float distanceToActive = 0;
};

// What a brain hands to each of its modules.
struct MonsterBuffData : BuffParema {
  static void Describe(Fields<MonsterBuffData>& fields);

  MonsterBuffParema_Move Move;
  MonsterBuffParema_Slime Slime;
  MonsterBuffParema_Animation Animation;
  MonsterBuffParema_Parabola Parabola;
  MonsterBuffParema_Die Die;
  MonsterBuffParema_Angry Angry;
  MonsterBuffParema_Spawn Spawn;
  MonsterBuffParema_Hp Hp;
  MonsterBuffParema_SelfKilling SelfKilling;
  MonsterBuffParema_Boss1 Boss1;
  MonsterBuffParema_Boss2 Boss2;
  MonsterBuffParema_Boss3 Boss3;
  MonsterBuffParema_Boss4 Boss4;
  MonsterBuffParema_Boss5 Boss5;
};

}  // namespace quib
