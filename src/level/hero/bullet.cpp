/*
 * Moves a projectile along x and ends its flight. Init fixes the end point from the start
 * position, CustomUpdate moves towards it, and a trigger contact can end the flight sooner. Both
 * ways lead to StopFly, which sets the short remaining lifetime and swaps the visuals.
 */
#include "level/hero/bullet.h"

#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "framework/particles/particle_system_tool.h"
#include "framework/save/quality.h"
#include "level/effects/effect_controllor.h"
#include "level/objects/roles.h"

namespace quib {
namespace {

// Measured along the flight: flying left to -10, at -9.6 the rest is (-10 + 9.6) * -1 = 0.4, so it
// stops.
constexpr float kArrivalDistance = 0.5f;
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void Bullet::Describe(Fields<Bullet>& fields) {
  fields.Inherit<CustomPhysics2DObject>()
      .Add("effect", &Bullet::effect)
      .Add("moveSpeed", &Bullet::moveSpeed)
      .Add("flyDistance", &Bullet::flyDistance);
}

void Bullet::Init() {
  isFly_ = true;
  flyPoint_ =
      GetObject().Position().x + static_cast<float>(direction) * flyDistance * GameDefine::TileBite;
  // With effects off the controller stays null, and StopFly then skips the splat too.
  const bool showsEffects = Quality::ShowsEffects();
  if (showsEffects) effectControllor_ = GetObject().Get<EffectControllor>();

  const Ref<Object> wake = GetObject().FindChild("MoveEffect");
  if (!wake) return;
  wake->SetActive(showsEffects);
  wake->SetLocalScale({direction >= 0 ? 1.0f : -1.0f, 1});
  if (const auto trail = wake->GetBelow<TrailRenderer>()) trail->Clear();
}

void Bullet::CustomUpdate() {
  if (!isFly_) return;
  const auto ahead = static_cast<float>(direction);
  GetObject().Move(kRight * (ahead * Time().delta * moveSpeed));
  // Signed, so that a long frame cannot carry the apple past its end.
  if ((flyPoint_ - GetObject().Position().x) * ahead <= kArrivalDistance) StopFly();
}

void Bullet::HandleTriggerEnter(Collider& other) {
  // Leaves before StopFly, so the flight goes on through such objects.
  if (other.GetObject().Get<IgnoreHitByBullet>()) return;
  StopFly();
  if (const auto target = other.GetObject().GetAbove<ICanHitByBullet>()) {
    // A brick is told directly; other targets get the kill message.
    if (const auto brick = target->GetObject().Get<IBrick>()) {
      brick->onKillSomeone();
    } else {
      MsgKillSomeOne::inst().Send(GetObject(), target->GetObject(), DeathType::bullet, 1);
    }
  }
  // The object lingers for 0.1 s; without this it could hit something else meanwhile.
  collider2d->SetEnabled(false);
}

void Bullet::StopFly() {
  isFly_ = false;
  GetObject().DestroyAfter(kLingerSeconds);
  if (!effectControllor_) return;
  effectControllor_->HideEffect(EffectType::SetActive, "Model");
  effectControllor_->ShowEffect(EffectType::SetActive, "HitEffect");
  isActionTrigger = false;
  if (!effect) return;
  Object& splat = InstantiateAt(*effect, GetObject().Position());
  splat.DestroyAfter(ParticleSystemTool::GetParticleSystemTime(splat));
}

REGISTER_COMPONENT(Bullet);

}  // namespace quib
