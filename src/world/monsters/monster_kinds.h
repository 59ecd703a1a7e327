/*
 * Names the kinds of monster and the states they can be in; spawning picks the root for its
 * bullets partly by kind, and the state controller's table turns states into animations.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace quib {

NAMED_ENUM(MonsterType, None, GreenSnail, BlueSnail, FlySnail, Boomerang, Cactus, Fish, Cannon, Pig,
           Skull, Slime, Snake, Snowman, Spider, Mud, Cloud, Egg, Hedgehog, Frog, Bee, Bird,
           Centipede, Boss);

// From `Appear` on they are the bosses'.
NAMED_ENUM(MonsterState, None, Idle, Stun, Boom, Die, Bullet, Rush, Move, Rushing, BulletRolling,
           Fly, Angry, JumpBegin, Jumping, JumpFall, JumpLanding, Aim, Shoot, ShootEnd, Appear,
           Bladestorm, Rage, Attack, FallenAttack1, FallenAttack2, FallenAttack3, LeapAttack1,
           LeapAttack2, Spike, Smash, Roll, Kowtow, BiuBiuBiu, Dash);

}  // namespace quib
