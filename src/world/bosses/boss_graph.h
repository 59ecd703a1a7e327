// The state graph of a boss, and the values of the five boss modules.
#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
struct ObjectTemplate;
}

namespace quib {

NAMED_ENUM(BossState, none, idle, appear, bladestorm, attack, rage, leapAttack, fallenAttack,
           spikeAttack, smashAttack, rollAttack, kowtowAttack, DashAttack, BiuBiuBiuAttack, die);

// One node of the graph.
struct FSMStateData {
  static void Describe(Fields<FSMStateData>& fields);

  BossState state = BossState::none;
  // Seconds; a negative one lasts until the boss's own event, such as a wall ahead.
  float duration = 0;
  int index = 0;  // for whoever reads the graph; the boss does not
  int weight = 1;
  // A candidate successor only while the boss has at most this many hit points.
  int HpCondation = 9999;
  std::vector<int> nextIndexArray;
};

// The nodes, addressed by their place in `FSM`, and the count of the boss's bullets that are out.
struct BossFSMData {
  // More than this many out, and no more drop.
  static constexpr int kMostBulletsOut = 10;

  static void Describe(Fields<BossFSMData>& fields);

  // Drawn by weight among the successors that the hit points allow. A node with none has itself.
  int GetNextStateIndex(int curStateIndex, int curHp) const;
  void GenBullet(const ObjectTemplate& bullet, Vec2 position, Object* parent) const;
  void OnBossBulletCollected() const;
  // Throws, with the reason, when a boss starting with `hp` could come to a node that it cannot
  // leave.
  void Check(int hp) const;

  std::vector<FSMStateData> FSM;
  // Counts collections only: a bullet lost in a pit stays counted.
  mutable int bulletCount = 0;
};

// What every boss has: the pick-up that it drops as ammunition, and its graph.
struct MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss>& fields);

  Asset<ObjectTemplate> bullet;
  float bulletCD = 0;  // seconds between drops; 0 drops none
  BossFSMData fsmData;
};

struct MonsterBuffParema_Boss1 : MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss1>& fields);

  float speed = 0;
};

struct MonsterBuffParema_Boss2 : MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss2>& fields);
};

struct MonsterBuffParema_Boss3 : MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss3>& fields);

  float speed = 0;
  Asset<ObjectTemplate> swordL;
  Asset<ObjectTemplate> swordR;
};

struct MonsterBuffParema_Boss4 : MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss4>& fields);

  float speed = 0;
  Asset<ObjectTemplate> fallenBullet;
};

// The corners are offsets from where the boss is placed, which is its top right one unless
// `posTopRight` says otherwise; a zero bottom corner is no corner.
struct MonsterBuffParema_Boss5 : MonsterBuffParema_Boss {
  static void Describe(Fields<MonsterBuffParema_Boss5>& fields);

  Vec2 posTopLeft;
  Vec2 posTopRight;
  Vec2 posBottomLeft;
  Vec2 posBottomRight;
  float dashTime = 0;  // the crossing of the floor, plus 0.5
  Asset<ObjectTemplate> fireBall;
};

}  // namespace quib
