/*
 * Catches a hero who lands on the spring and throws it up when the launch animation ends.
 * HandleCollisionEnter remembers the hero's body in rig, takes away its movement and raises the
 * animator's flag; the state hook then calls addForceToObject and lowers the flag again.
 */
#include "world/climbing/spring.h"

#include "engine/physics/collision.h"
#include "engine/scene/fields.h"
#include "framework/defs/layer_type.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

constexpr char kLaunchFlag[] = "isPlay";
constexpr float kLaunchForce = 1200;
// A jump count that leaves no jump for the air.
constexpr int kJumpsSpent = 2;

}  // namespace

void ItemSpring::Init() { anim_ = GetObject().Require<Animator>(); }

void ItemSpring::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR side) {
  Object& hero = *collision.object;
  if (side != CONTRACT_DIR::BOTTOM || hero.GetLayer() != LayerType::Hero) return;
  rig = collision.body;
  // Centres the hero over the spring and leaves its height alone.
  hero.SetPosition({GetObject().Position().x, hero.Position().y});
  if (const auto movement = hero.Get<HeroMovementControllor>()) {
    movement->SetEnableMove(false);
    HeroData::This()->SetHeroState(HeroState::LAND);
    HeroData::This()->springType = SpringType::getOn;
  }
  anim_->SetFlag(kLaunchFlag, true);
}

void ItemSpring::HandleCollisionExit(const Collision& collision, CONTRACT_DIR) {
  // A monster or an apple that glances off must not cost the hero its launch.
  if (collision.body.Get() == rig.Get()) rig = nullptr;
}

void ItemSpring::addForceToObject() {
  HeroMovementControllor& movement = *HeroMovementControllor::This();
  HeroData& data = *HeroData::This();
  movement.SetEnableMove(true);
  // The body is null if it left the spring during the animation. Movement and hero state are still
  // restored then, so the hero is not left frozen.
  if (rig) rig->AddForce(kUp * kLaunchForce);
  data.springType = SpringType::none;
  data.SetHeroState(HeroState::JUMP);
  data.jumpType = JumpType::springJumpe;
  movement.jumpCount = kJumpsSpent;
}

void spring::OnStateExit(Animator& animator) {
  GetObject().Require<ItemSpring>().addForceToObject();
  animator.SetFlag(kLaunchFlag, false);
}

REGISTER_COMPONENT(ItemSpring);
REGISTER_COMPONENT(spring);

}  // namespace quib
