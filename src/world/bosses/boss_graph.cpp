#include "world/bosses/boss_graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"

namespace quib {
namespace {

void Demand(bool holds, const std::string& reason) {
  if (!holds) throw std::invalid_argument(reason);
}

}  // namespace

void FSMStateData::Describe(Fields<FSMStateData>& fields) {
  fields.Add("state", &FSMStateData::state)
      .Add("duration", &FSMStateData::duration)
      .Add("index", &FSMStateData::index)
      .Add("weight", &FSMStateData::weight)
      .Add("HpCondation", &FSMStateData::HpCondation)
      .Add("nextIndexArray", &FSMStateData::nextIndexArray);
}

void BossFSMData::Describe(Fields<BossFSMData>& fields) { fields.Add("FSM", &BossFSMData::FSM); }

int BossFSMData::GetNextStateIndex(int curStateIndex, int curHp) const {
  std::vector<int> candidates;
  int total = 0;
  for (const int next : FSM.at(curStateIndex).nextIndexArray) {
    const FSMStateData& node = FSM.at(next);
    if (node.HpCondation < curHp) continue;
    candidates.push_back(next);
    total += std::max(node.weight, 0);
  }
  if (total <= 0) return curStateIndex;
  int drawn = GameRandom().Int(0, total);
  for (const int candidate : candidates) {
    drawn -= std::max(FSM[candidate].weight, 0);
    if (drawn < 0) return candidate;
  }
  return curStateIndex;
}

void BossFSMData::GenBullet(const ObjectTemplate& bullet, Vec2 position, Object* parent) const {
  if (bulletCount > kMostBulletsOut) return;
  Object& dropped = InstantiateAt(bullet, position, parent);
  if (const auto animator = dropped.GetBelow<Animator>()) animator->SetTrigger("out");
  ++bulletCount;
}

void BossFSMData::OnBossBulletCollected() const {
  if (bulletCount > 0) --bulletCount;
}

void BossFSMData::Check(int hp) const {
  Demand(!FSM.empty(), "a boss graph needs a node 0");
  Demand(FSM.front().duration >= 0, "node 0 of a boss graph needs a duration of 0 or more");
  const auto count = static_cast<int>(FSM.size());
  std::vector<bool> reached(FSM.size(), false);
  std::vector<int> due{0};
  reached[0] = true;
  while (!due.empty()) {
    const int at = due.back();
    due.pop_back();
    const FSMStateData& node = FSM[at];
    for (const int next : node.nextIndexArray) {
      Demand(next >= 0 && next < count, fmt::format("node {} leads to no node {}", at, next));
      if (reached[next]) continue;
      reached[next] = true;
      due.push_back(next);
    }
    // Hit points only fall, so a node is entered with at most its condition.
    const int most = at == 0 ? hp : std::min(hp, node.HpCondation);
    for (int left = 1; left <= most; ++left) {
      const bool leaves = std::any_of(
          node.nextIndexArray.begin(), node.nextIndexArray.end(),
          [&](int next) { return FSM[next].weight > 0 && FSM[next].HpCondation >= left; });
      Demand(leaves,
             fmt::format("node {} of the boss graph is a dead end at {} hit points", at, left));
    }
  }
}

void MonsterBuffParema_Boss::Describe(Fields<MonsterBuffParema_Boss>& fields) {
  fields.Add("bullet", &MonsterBuffParema_Boss::bullet)
      .Add("bulletCD", &MonsterBuffParema_Boss::bulletCD)
      .Add("fsmData", &MonsterBuffParema_Boss::fsmData);
}

void MonsterBuffParema_Boss1::Describe(Fields<MonsterBuffParema_Boss1>& fields) {
  fields.Inherit<MonsterBuffParema_Boss>().Add("speed", &MonsterBuffParema_Boss1::speed);
}

void MonsterBuffParema_Boss2::Describe(Fields<MonsterBuffParema_Boss2>& fields) {
  fields.Inherit<MonsterBuffParema_Boss>();
}

void MonsterBuffParema_Boss3::Describe(Fields<MonsterBuffParema_Boss3>& fields) {
  using Block = MonsterBuffParema_Boss3;
  fields.Inherit<MonsterBuffParema_Boss>()
      .Add("speed", &Block::speed)
      .Add("swordL", &Block::swordL)
      .Add("swordR", &Block::swordR);
}

void MonsterBuffParema_Boss4::Describe(Fields<MonsterBuffParema_Boss4>& fields) {
  using Block = MonsterBuffParema_Boss4;
  fields.Inherit<MonsterBuffParema_Boss>()
      .Add("speed", &Block::speed)
      .Add("fallenBullet", &Block::fallenBullet);
}

void MonsterBuffParema_Boss5::Describe(Fields<MonsterBuffParema_Boss5>& fields) {
  using Block = MonsterBuffParema_Boss5;
  fields.Inherit<MonsterBuffParema_Boss>()
      .Add("posTopLeft", &Block::posTopLeft)
      .Add("posTopRight", &Block::posTopRight)
      .Add("posBottomLeft", &Block::posBottomLeft)
      .Add("posBottomRight", &Block::posBottomRight)
      .Add("dashTime", &Block::dashTime)
      .Add("fireBall", &Block::fireBall);
}

}  // namespace quib
