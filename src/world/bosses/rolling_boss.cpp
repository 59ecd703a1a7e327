/*
 * Drives a boss that alternates between rolling and stamping, on top of the shared charging
 * behaviour. Enter sets the pose, effects and speed of each state, and leaves the moments that
 * must match the animation to delayed calls: speedChanged starts the roll, and shake drops the
 * stones. States that stand still set the speed back to 0.
 */
#include "world/bosses/rolling_boss.h"

#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr char kRoll[] = "roll";
constexpr char kQuake[] = "quake";
constexpr char kAppear[] = "appear";

// The roll starts as "skillRoll1" ends; the stones start to fall as the stamp strikes.
constexpr float kRollAfter = 0.633f;
constexpr float kShakeAfter = 0.5f;
// Where the stones start, from the hero, and in this order.
constexpr Vec2 kStones[] = {{0, 10}, {4, 10}, {-4, 10}};
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.5f;
constexpr float kProbeWidths = 0.6f;

}  // namespace

REGISTER_COMPONENT(MonsterBuff_Boss4);

// Negative because the boss is laid out facing left. A box 2 wide gives -1.2, which is 0.2 past
// the edge of a box centred on the boss.
float MonsterBuff_Boss4::ProbeX() const { return -kProbeWidths * box2d->Size().x; }

void MonsterBuff_Boss4::Enter(BossState state) {
  MonsterStateController& monster = StateController();
  switch (state) {
    case BossState::none: speed = 0; break;
    case BossState::idle:
      StopEffect(kRoll);
      speed = 0;
      break;
    case BossState::appear: PlayEffect(kAppear); break;
    case BossState::rollAttack:
      PlayEffect(kRoll);
      monster.SetMonsterState(State::Roll);
      // The speed is left alone until this call, so the boss curls up first and moves after 0.633
      // seconds.
      CallAfter(kRollAfter, {this, &MonsterBuff_Boss4::speedChanged});
      break;
    case BossState::kowtowAttack:
      StopEffect(kRoll);
      speed = 0;
      KowtowAttack();
      monster.SetMonsterState(State::Kowtow);
      break;
    default: break;
  }
}

void MonsterBuff_Boss4::KowtowAttack() {
  CallAfter(kShakeAfter, {this, &MonsterBuff_Boss4::shake});
  PlayEffect(kQuake);
}

void MonsterBuff_Boss4::shake() const {
  // The boss may have died in the half second since the stamp began.
  if (IsDead()) return;
  if (const auto& stone = infos->Boss4.fallenBullet) {
    // Uses the hero's place at the strike, not at the start of the stamp: a hero at (20, 3) gets
    // stones at (20, 13), (24, 13) and (16, 13).
    for (const Vec2 offset : kStones) InstantiateAt(*stone, hero->Position() + offset);
  }
  MsgCameraAction::inst().SendShake(kShakeSeconds, kShakeStrength);
}

// Otherwise the effect is stopped only on entering idle or kowtowAttack, so a death in mid-roll
// needs this.
void MonsterBuff_Boss4::OnBossDead() { StopEffect(kRoll); }

}  // namespace quib
