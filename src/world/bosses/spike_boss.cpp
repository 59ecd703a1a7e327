#include "world/bosses/spike_boss.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;

constexpr char kSmash[] = "smash";
constexpr char kSpike[] = "spike";
constexpr char kAppear[] = "appear";
constexpr char kTrail[] = "trail";

// Its box standing, and lying on its front to slide.
constexpr Vec2 kStandingOffset{-0.1470952f, 1.161851f};
constexpr Vec2 kStandingSize{1.349921f, 2.286157f};
constexpr Vec2 kSlidingOffset{-0.8961473f, 0.7087922f};
constexpr Vec2 kSlidingSize{2.425963f, 1.380038f};

// The slide starts as "skillSpike1" ends; the swords leave as the smash strikes.
constexpr float kSlideAfter = 0.467f;
constexpr float kSmashAfter = 0.5f;
// Where the swords appear, for a boss that faces left.
constexpr Vec2 kSwordsFrom{-2, 1.513f};
// How far ahead of its box's middle the wall test stands, in box widths.
constexpr float kProbeWidths = 0.6f;

}  // namespace

REGISTER_COMPONENT(MonsterBuff_Boss3);

float MonsterBuff_Boss3::ProbeX() const {
  return box2d->Offset().x - kProbeWidths * box2d->Size().x;
}

void MonsterBuff_Boss3::Enter(BossState state) {
  MonsterStateController& monster = StateController();
  switch (state) {
    case BossState::none: speed = 0; break;
    case BossState::idle:
      speed = 0;
      Stand();
      StopEffect(kTrail);
      break;
    case BossState::appear:
      speed = 0;
      PlayEffect(kAppear);
      break;
    case BossState::spikeAttack:
      monster.SetMonsterState(State::Spike);
      Slide();
      CallAfter(kSlideAfter, {this, &MonsterBuff_Boss3::delySpike});
      PlayEffect(kSpike);
      PlayEffect(kTrail);
      break;
    case BossState::smashAttack:
      speed = 0;
      CallAfter(kSmashAfter, {this, &MonsterBuff_Boss3::SmashAttack});
      monster.SetMonsterState(State::Smash);
      Stand();
      PlayEffect(kSmash);
      StopEffect(kTrail);
      break;
    default: break;
  }
  rig->gravityScale = 1;
}

void MonsterBuff_Boss3::Stand() const {
  box2d->SetOffset(kStandingOffset);
  box2d->SetSize(kStandingSize);
}

void MonsterBuff_Boss3::Slide() const {
  box2d->SetOffset(kSlidingOffset);
  box2d->SetSize(kSlidingSize);
}

void MonsterBuff_Boss3::SmashAttack() const {
  if (IsDead()) return;
  const MonsterBuffParema_Boss3& info = infos->Boss3;
  // Mirrored with the boss, so that they leave from in front of it whichever way it faces.
  const Vec2 from = GetObject().Position() + kSwordsFrom * Vec2{static_cast<float>(direction()), 1};
  for (const auto& sword : {info.swordL, info.swordR}) {
    if (sword) InstantiateAt(*sword, from);
  }
}

void MonsterBuff_Boss3::OnBossDead() {
  PlayEffect(kAppear);
  StopEffect(kTrail);
}

void Boss3_Bullet::Describe(Fields<Boss3_Bullet>& fields) {
  fields.Add("speed", &Boss3_Bullet::speed);
}
REGISTER_COMPONENT(Boss3_Bullet);

void Boss3_Bullet::OnCreate() { GetObject().Require<Body>().velocity = {speed, 0}; }

void Boss3_Bullet::OnTriggerEnter(Collider& other) {
  Object& touched = other.GetObject();
  if (touched.GetLayer() == LayerType::GroundNormal) {
    GetObject().Destroy();
  } else if (touched.GetLayer() == LayerType::Hero) {
    MsgKillSomeOne::inst().Send(GetObject(), touched, DeathType::monster, 1);
  }
}

}  // namespace quib
