/*
 * Moves a walking boss and switches on the separate storm that hurts the hero. Each frame the boss
 * turns, sets its velocity from speed, and then runs its state timer; Enter picks the speed and
 * pose for a new state. The attack state does no harm itself: it sends a message that
 * Boss1_stormAttack listens for. That component opens its trigger box for kSeconds and reports the
 * hero's contact with it.
 */
#include "world/bosses/sword_storm_boss.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

// The children that show the boss's moods.
constexpr char kDust[] = "dust";
constexpr char kAppear[] = "appear";
constexpr char kDeath[] = "death";
constexpr char kRage[] = "rage";
// Its first child spins while the boss whirls, and the particles below it fly round.
constexpr char kWhirl[] = "whirl";

}  // namespace

REGISTER_COMPONENT(MonsterBuff_Boss1);

void MonsterBuff_Boss1::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuff_Boss::Init(obj, isInit);
  // Before its first state it walks at the hero.
  speed = infos->Boss1.speed;
}

void MonsterBuff_Boss1::CustomUpdate() {
  if (IsDead()) return;
  UpdateDirectionAndSpeed();
  UpateBossStateTimer();
  DropBullets(GetObject().Position());
}

void MonsterBuff_Boss1::UpdateDirectionAndSpeed() {
  // The heading is frozen during the whirl, so the boss runs past a hero who jumps over it instead
  // of turning back.
  if (bossState() != BossState::bladestorm) TurnToHero();
  // Direction 1 faces left, hence the minus: speed 3 gives -3 across. The vertical part is kept so
  // that gravity still works.
  rig->velocity = {-(speed * static_cast<float>(direction())), rig->velocity.y};
}

void MonsterBuff_Boss1::Enter(BossState state) {
  MonsterStateController& monster = StateController();
  switch (state) {
    case BossState::none:
    case BossState::idle: speed = 0; break;
    case BossState::appear:
      speed = 0;
      PlayEffect(kAppear);
      break;
    case BossState::bladestorm: {
      speed = infos->Boss1.speed;
      monster.SetMonsterState(State::Bladestorm);
      PlaySpin(kWhirl);
      break;
    }
    case BossState::attack:
      speed = 0;
      monster.SetMonsterState(State::Attack);
      MsgStormAttack::inst().Send();
      break;
    case BossState::rage:
      speed = 0;
      monster.SetMonsterState(State::Rage);
      PlayEffect(kRage);
      break;
    default: break;
  }
}

void MonsterBuff_Boss1::OnBossDead() {
  // Updates stop at death, so the last walking velocity would otherwise carry the body on.
  if (rig) rig->SetSimulated(false);
  StopEffect(kDust);
  PlayEffect(kDeath);
}

REGISTER_COMPONENT(Boss1_stormAttack);

void Boss1_stormAttack::OnCreate() {
  Message::AddListener(MsgType::BOSS1_STORM_ATTACK, {this, &Boss1_stormAttack::OnStormAttack});
  box_ = GetObject().Get<BoxCollider>();
  // The particles are optional, but the box is needed by every swing.
  ps_ = GetObject().Get<ParticleSystem>();
}

// Without this a later swing would call a component that is gone.
void Boss1_stormAttack::OnDestroy() { Message::RemoveListenersOf(this); }

void Boss1_stormAttack::OnStormAttack() {
  if (ps_) ps_->Play();
  box_->SetEnabled(true);
  CallAfter(kSeconds, {this, &Boss1_stormAttack::OnStormAttackEnd});
}

void Boss1_stormAttack::OnStormAttackEnd() { box_->SetEnabled(false); }

void Boss1_stormAttack::OnTriggerStay(Collider& other) {
  Object& toucher = other.GetObject();
  // Compares with the hero object itself, so nothing else that touches the storm is reported.
  // Contact is reported again for as long as it lasts.
  if (&toucher == &HeroObject()) {
    MsgKillSomeOne::inst().Send(GetObject(), toucher, DeathType::monster, 1);
  }
}

}  // namespace quib
