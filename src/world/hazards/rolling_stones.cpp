/*
 * Sets a waiting boulder rolling towards the hero and bursts it when it meets an obstacle. The
 * zone object's trigger is relayed to OnZoneEntered, which starts gravity, gives a push and raises
 * isActiveStone_. While that flag is up, CustomUpdate matches the spin to the speed and looks for
 * walls, and collisions are judged too. Bomb lowers the flag and starts a short timer, after which
 * Die removes the object.
 */
#include "world/hazards/rolling_stones.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "framework/messages/message.h"
#include "level/behaviours/rotate_controller.h"
#include "level/effects/effect_controllor.h"
#include "level/hero/hero_movement.h"
#include "level/objects/contact_relays.h"

namespace quib {
namespace {

constexpr float kPush = 100;
constexpr float kDegreesPerUnit = 100;
constexpr float kBurstSeconds = 0.2f;
// Where the wall probe starts, in radii from the centre, and its length in world units.
constexpr Vec2 kProbeStart{1.1f, -0.75f};
constexpr float kProbeLength = 0.1f;

}  // namespace

void TrapRollingStones::Describe(Fields<TrapRollingStones>& fields) {
  fields.Inherit<CustomObject>().Add("activeObj", &TrapRollingStones::activeObj);
}

void TrapRollingStones::Init() {
  effectControllor_ = GetObject().Get<EffectControllor>();
  circle2d_ = GetObject().Get<CircleCollider>();
  rotateController_ = GetObject().GetBelow<RotateController>();
  Physics2DCollision::Get<CollisionDieCell>(GetObject());
  Physics2DTrigget::Add(*activeObj).onEnter.Add({this, &TrapRollingStones::OnZoneEntered});
}

void TrapRollingStones::OnZoneEntered(Collider& other) {
  if (isActiveStone_ || other.GetObject().GetLayer() != LayerType::Hero) return;
  activeObj->SetActive(false);
  isActiveStone_ = true;
  rig->gravityScale = 1;
  dir_ = (other.GetObject().Position() - GetObject().Position()).Normalized().x;
  // The warning names the side the stone comes from: a hero to its right gets CAUTION_LEFT.
  Message::Send(MsgType::GAME_UI_ACTION,
                dir_ > 0 ? MsgSubType::CAUTION_LEFT : MsgSubType::CAUTION_RIGHT);
  // Only the sign of dir_ counts here, so a hero high above the stone does not weaken the push.
  rig->AddForce({dir_ > 0 ? kPush : -kPush, 0});
}

void TrapRollingStones::CustomUpdate() {
  if (!isActiveStone_) return;
  using enum RotateController::RotateType;
  rotateController_->rotateType = rig->velocity.x > 0 ? Anticlockwise : Clockwise;
  // A stone moving at 3 units a second turns at 300 degrees a second.
  rotateController_->speed = std::abs(rig->velocity.x) * kDegreesPerUnit;
  if (WallAhead()) Bomb();
}

bool TrapRollingStones::WallAhead() const {
  // With dir_ at 1 and a radius of 0.5 the probe starts 0.55 to the right of the centre and 0.375
  // below it, just outside the circle.
  const Vec2 start = GetObject().Position() + kProbeStart * Vec2{dir_, 1} * circle2d_->Radius();
  return static_cast<bool>(
      Raycast(start, {dir_, 0}, kProbeLength, HeroMovementControllor::This()->groundLayerMask));
}

void TrapRollingStones::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR /*side*/) {
  // Ground of this layer is what the stone rolls on, so touching it is no reason to burst. A wall
  // of the same layer is left to WallAhead.
  if (isActiveStone_ && collision.object->GetLayer() != LayerType::GroundNormal) Bomb();
}

void TrapRollingStones::Bomb() {
  // Lowered first, so that neither the next frame nor another contact bursts the stone again
  // during the wait.
  isActiveStone_ = false;
  effectControllor_->HideEffect(EffectType::SetActive, "rolling_stones", {}, {false});
  effectControllor_->ShowEffect(EffectType::Particle);
  rig->velocity = {};
  circle2d_->SetEnabled(false);
  waitDie_ = TimeManager::Add(kBurstSeconds, {this, &TrapRollingStones::Die}, false);
}

void TrapRollingStones::Die() {
  if (!waitDie_) return;
  // The timer has fired, so its id is forgotten before CustomOnDestroy could try to remove it.
  waitDie_.reset();
  GetObject().Destroy();
}

void TrapRollingStones::CustomOnDestroy() {
  // Covers a stone destroyed by other means during the wait, whose timer would otherwise call Die
  // on it.
  if (waitDie_) TimeManager::Remove(*waitDie_);
}

REGISTER_COMPONENT(TrapRollingStones);

}  // namespace quib
