/*
 * Holds a rock for delyTime seconds, then moves it along an arc that is worked out once. flight_
 * doubles as the mark of release: empty while held, set from Release on. Breaking goes by way of a
 * kill message: KillSelf sends one naming the rock as both killer and killed, and OnKillSelf,
 * which hears other senders' kills too, destroys it.
 */
#include "world/monsters/projectiles/rock.h"

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/messages/typed_messages.h"
#include "framework/particles/particle_system_tool.h"
#include "level/objects/contact_side.h"
#include "world/monsters/modules/contact.h"

namespace quib {
namespace {

// Above the hero's feet.
constexpr Vec2 kAimOffset{0, 1.28f};

}  // namespace

void BulletRock::Describe(Fields<BulletRock>& fields) {
  fields.Add("delyTime", &BulletRock::delyTime).Add("effect", &BulletRock::effect);
}
REGISTER_COMPONENT(BulletRock);

void BulletRock::OnCreate() {
  Message::AddListener(MsgType::KILL_SOMEONE, {this, &BulletRock::OnKillSelf});
}

// The listener is bound to this component and must not outlast it.
void BulletRock::OnDestroy() { Message::RemoveListenersOf(this); }

void BulletRock::Init(const MonsterBuffParema_Spawn& info, Object& hero, Object& shooter) {
  info_ = info;
  hero_ = hero;
  shooter_ = shooter;
  takenAt_ = Time().SinceSceneLoad();
  isActive_ = true;
}

void BulletRock::OnStep() {
  if (!isActive_) return;
  // Release fills flight_, so ShootRock already moves the rock in this same step.
  if (!isFlying() && takenAt_ + delyTime < Time().SinceSceneLoad()) Release();
  ShootRock();
}

void BulletRock::Release() {
  if (const auto contact = BuffBase::GetBuff<MonsterBuff_Die>(shooter_)) {
    contact->willBeKilledByStamping = true;
  }
  GetObject().SetParent(nullptr);
  // The body only finds contacts.
  GetObject().Add<Body>().gravityScale = 0;
  // The arc does not follow the hero, who can step out of its way. From (1, 2) to a hero at (5, 0)
  // the offset is (4, -0.72).
  flight_ = ArcFlight::To(hero_->Position() + kAimOffset - GetObject().Position(), info_.bulletTime,
                          info_.gravity);
}

void BulletRock::ShootRock() {
  if (flight_) GetObject().Move(flight_->Advance(Time().delta));
}

void BulletRock::OnCollisionEnter(const Collision& collision) {
  using enum LayerType;
  constexpr auto kBreaksOn =
      LayerMask::Of(GroundNormal, GroundIgnoreFromBottom, GroundIgnoreFromTop, Trap, MapBottom);
  const Layer layer = collision.object->GetLayer();
  // While the rock is held this has no effect, because OnKillSelf ignores kills before the
  // release.
  if (kBreaksOn.Has(layer)) KillSelf();
  if (layer != Hero) return;
  // Contact on this side spares the hero, though a flying rock still breaks on him.
  if (Physics2DHelper::GetContractDirOnMonster(collision, &GetObject()) != CONTRACT_DIR::BOTTOM) {
    MsgKillSomeOne::inst().Send(GetObject(), collision.object, DeathType::bullet, 1);
  }
  if (isFlying()) KillSelf();
}

void BulletRock::KillSelf() {
  MsgKillSomeOne::inst().Send(GetObject(), GetObject(), DeathType::bullet, 1);
}

void BulletRock::OnKillSelf(const MsgKillSomeOne& kill) {
  // Clearing isActive_ below lets only the first of several kills in one step break the rock and
  // leave an effect.
  if (!isActive_ || !isFlying() || kill.m_defender != &GetObject()) return;
  isActive_ = false;
  GetObject().Destroy();
  if (!effect) return;
  Object& splat = InstantiateAt(*effect, GetObject().Position());
  // The splat is an object of its own, so it outlives the rock and goes when its particles have
  // run their time.
  splat.DestroyAfter(ParticleSystemTool::GetParticleSystemTime(splat));
}

}  // namespace quib
