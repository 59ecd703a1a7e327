#include "world/bosses/fire_boss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/animation/object_tweens.h"
#include "engine/animation/tween.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "world/monsters/monster_state_controller.h"

namespace quib {
namespace {

using State = MonsterState;
using Corner = MonsterBuff_Boss5::PosState;

constexpr char kDashFlame[] = "dash";
constexpr char kBreath[] = "breath";
constexpr char kDeath[] = "death";
// Its first child plays a clip, and the particles below it fly with it, as the boss appears.
constexpr char kAura[] = "aura";

constexpr float kDashAfter = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kSpitAfter = 1;
// The mouth, for a boss that faces left.
constexpr Vec2 kMouth{-1.005f, 1.042f};
constexpr Vec2 kBulletFrom{0, 1};
// The floor test of its drops looks down from high above it.
constexpr float kFloorProbeRise = 20;
constexpr float kFloorProbeLength = 100;
constexpr float kDropHeight = 1;
constexpr float kSettleSeconds = 0.5f;

// The fire ball aims at the hero's middle.
constexpr Vec2 kAimOffset{0, 0.64f};
constexpr float kLeast = 0.00001f;

}  // namespace

REGISTER_COMPONENT(MonsterBuff_Boss5);

void MonsterBuff_Boss5::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuff_Boss::Init(obj, isInit);
  origin_ = GetObject().Position();
  UpdateDirection();
}

void MonsterBuff_Boss5::CustomUpdate() {
  if (IsDead()) return;
  UpateBossStateTimer();
  const Vec2 at = GetObject().Position();
  const RayHit floor = infos->Boss5.bulletCD != 0 ? Raycast(at + kUp * kFloorProbeRise, kDown,
                                                            kFloorProbeLength, GroundLayers())
                                                  : RayHit{};
  // Only near the floor: an apple left in the air would be out of the hero's reach for good.
  DropBullets(at + kBulletFrom, floor && floor.distance <= kFloorProbeRise + kDropHeight);
}

void MonsterBuff_Boss5::Enter(BossState state) {
  MonsterStateController& monster = StateController();
  switch (state) {
    case BossState::appear: PlaySpin(kAura); break;
    case BossState::DashAttack:
      monster.SetMonsterState(State::Dash);
      DashAttack();
      break;
    case BossState::BiuBiuBiuAttack:
      monster.SetMonsterState(State::BiuBiuBiu);
      BiuBiuBiuAttack();
      break;
    default: break;
  }
}

std::optional<Vec2> MonsterBuff_Boss5::Corner(PosState corner) const {
  const MonsterBuffParema_Boss5& info = infos->Boss5;
  switch (corner) {
    case Corner::topLeft: return origin_ + info.posTopLeft;
    case Corner::topRight: return origin_ + info.posTopRight;
    case Corner::bottomLeft:
      if (info.posBottomLeft == Vec2{}) return std::nullopt;
      return origin_ + info.posBottomLeft;
    case Corner::bottomRight:
      if (info.posBottomRight == Vec2{}) return std::nullopt;
      return origin_ + info.posBottomRight;
    default: return std::nullopt;
  }
}

void MonsterBuff_Boss5::FlyTo(PosState corner, float seconds) {
  const std::optional<Vec2> point = Corner(corner);
  if (!point) return;
  posState = corner;
  TweenPosition(GetObject(), *point, seconds).SetEase(Ease::InOutQuad);
}

void MonsterBuff_Boss5::DashAttack() {
  CallAfter(kDashAfter, {this, &MonsterBuff_Boss5::dash});
  PlayEffect(kDashFlame);
}

void MonsterBuff_Boss5::dash() {
  if (IsDead()) return;
  UpdateDirection();
  const PosState corner = direction() > 0 ? Corner::bottomRight : Corner::bottomLeft;
  if (!Corner(corner)) return;
  FlyTo(corner, kDropSeconds);
  CallAfter(kDropSeconds, {this, &MonsterBuff_Boss5::subDash});
}

void MonsterBuff_Boss5::subDash() {
  if (IsDead()) return;
  const float seconds = infos->Boss5.dashTime - kDropSeconds;
  if (posState == Corner::bottomRight) {
    FlyTo(Corner::bottomLeft, seconds);
  } else if (posState == Corner::bottomLeft) {
    FlyTo(Corner::bottomRight, seconds);
  }
}

void MonsterBuff_Boss5::BiuBiuBiuAttack() {
  if (posState == Corner::bottomLeft) {
    FlyTo(Corner::topLeft, kRiseSeconds);
    SetDirection(-1);
  } else if (posState == Corner::bottomRight) {
    FlyTo(Corner::topRight, kRiseSeconds);
    SetDirection(1);
  }
  CallAfter(kSpitAfter, {this, &MonsterBuff_Boss5::biubiubiu});
}

void MonsterBuff_Boss5::biubiubiu() {
  if (IsDead()) return;
  PlayEffect(kBreath);
  if (const auto& ball = infos->Boss5.fireBall) {
    const Vec2 mouth = kMouth * Vec2{static_cast<float>(direction()), 1};
    InstantiateAt(*ball, GetObject().Position() + mouth);
  }
}

void MonsterBuff_Boss5::OnBossDead() {
  StopEffect(kDashFlame);
  PlayEffect(kDeath);
  // It comes down to lie on the floor.
  const RayHit ground = Raycast(GetObject().Position(), kDown, kFloorProbeLength, GroundLayers());
  if (IsDead() && ground) TweenPosition(GetObject(), ground.point, kSettleSeconds);
}

void Boss5_fireBall::Describe(Fields<Boss5_fireBall>& fields) {
  fields.Add("speed", &Boss5_fireBall::speed);
}
REGISTER_COMPONENT(Boss5_fireBall);

void Boss5_fireBall::OnCreate() {
  Object& ball = GetObject();
  target = HeroObject().Position() + kAimOffset;
  const Vec2 dis = target - ball.Position();
  velocity = dis.Length() > kLeast ? dis.Normalized() * speed : Vec2{};
  // Drawn flying left.
  const float cosine = std::clamp(Dot(dis.Normalized(), kLeft), -1.0f, 1.0f);
  ball.SetAngle(dis.Length() > kLeast ? std::acos(cosine) * 180 / std::numbers::pi_v<float> : 0);
}

void Boss5_fireBall::OnFrame() { GetObject().Require<Body>().velocity = velocity; }

void Boss5_fireBall::OnTriggerEnter(Collider& other) {
  Object& touched = other.GetObject();
  if (touched.GetLayer() == LayerType::GroundNormal) {
    Die();
  } else if (touched.GetLayer() == LayerType::Hero) {
    MsgKillSomeOne::inst().Send(GetObject(), touched, DeathType::bullet, 1);
    Die();
  }
}

void Boss5_fireBall::Die() { GetObject().Destroy(); }

}  // namespace quib
