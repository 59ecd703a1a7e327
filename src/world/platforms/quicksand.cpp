/*
 * Sinks a solid box under the hero while a separate surface object stays in place. Init saves the
 * starting position and requests the surface that suits the world, and FitSurface sizes it to the
 * box once it arrives. Hero contacts switch isStart_, which makes CustomUpdate lower the box and
 * cap the hero's speed. Leaving schedules ResetPos, which puts the box back.
 */
#include "world/platforms/quicksand.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "framework/res/res.h"
#include "level/behaviours/parenting.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"
#include "world/platforms/footing.h"

namespace quib {
namespace {

// Landing again within this time cancels the reset, so a brief loss of contact doesn't bring the
// sand back up.
constexpr float kResetSeconds = 0.1f;
constexpr float kWadingShare = 0.5f;
// The surface's origin lies this far below its top.
constexpr float kSurfaceDepth = 0.16f;

// Null for a world without one.
const char* SurfacePath(GameConfigWorld::WORLD world) {
  using enum GameConfigWorld::WORLD;
  switch (world) {
    case BEGINNER:
    case DESERT: return "Worlds/DESERT/MapItems/quickSand";
    case SNOWFIELD: return "Worlds/SNOWFIELD/MapItems/quickSand";
    case HELLWORLD: return "Worlds/HELLWORLD/MapItems/quickSand";
    default: return nullptr;
  }
}

}  // namespace

void TrapQuicksand::Describe(Fields<TrapQuicksand>& fields) {
  fields.Inherit<CustomPhysics2DObject>()
      .Add("speed", &TrapQuicksand::speed)
      .Method("ResetPos", &TrapQuicksand::ResetPos);
}

void TrapQuicksand::Init() {
  Object& sand = GetObject();
  sand.GetOrAdd<CollisionUpdateParent>().parent = sand;
  // This applies to the two layers as a whole, not just to this sand.
  Singleton<Physics>().SetLayersCollide(LayerType::Trap, LayerType::NoneCollider, false);
  boxCollider_ = sand.Require<BoxCollider>();
  boxCollider_->SetTrigger(false);
  begin_ = sand.LocalPosition();
  if (const char* path = SurfacePath(GameController::GetSingleton().WorldType)) {
    // The surface hangs from the sand's parent, not from the sand, so it doesn't sink along with
    // the box.
    Res::GetSingleton().CreateEntity(path, sand.Parent(), false, {this, &TrapQuicksand::FitSurface},
                                     Res::GROUP_GAME);
  }
}

void TrapQuicksand::FitSurface(const Ref<Object>& surface) {
  if (!surface) return;
  const Vec2 size = boxCollider_->Size();
  const Vec2 tiles = size / GameDefine::TileBite;
  // The box is centred on begin_, so half its height leads to its top. A box 1.28 high puts the
  // surface's origin at 0.64 - 0.16 = 0.48 above the centre.
  surface->SetLocalPosition(begin_ + kUp * (size.y / 2 - kSurfaceDepth));
  surface->SetZ(0);
  // Only the width is stretched, while the material is given both sizes in tiles.
  surface->SetLocalScale({tiles.x, 1});
  surface->Require<Renderer>().material.Set("_Size", tiles);
}

void TrapQuicksand::HandleCollisionEnter(const Collision& collision, CONTRACT_DIR) {
  if (collision.object->GetLayer() != LayerType::Hero) return;
  CancelCalls({this, &TrapQuicksand::ResetPos});
  isStart_ = true;
  HeroData::This()->sandType = SandType::getOn;
}

void TrapQuicksand::HandleCollisionExit(const Collision& collision, CONTRACT_DIR) {
  // The other object may already be gone when the contact ends, hence the null check.
  if (!collision.object || collision.object->GetLayer() != LayerType::Hero) return;
  isStart_ = false;
  CallAfter(kResetSeconds, {this, &TrapQuicksand::ResetPos});
  HeroData::This()->sandType = SandType::none;
}

void TrapQuicksand::ResetPos() {
  GetObject().SetLocalPosition(begin_);
  // Left inside the box, the hero would be squeezed out through the pit's wall or floor.
  const auto hero = HeroMovementControllor::This();
  if (hero && hero->IsActive() && boxCollider_->Bounds().Contains(hero->GetObject().Position())) {
    PutOnTop(hero->GetObject(), *boxCollider_);
  }
}

void TrapQuicksand::CustomUpdate() {
  if (!isStart_) return;
  GetObject().Move(kDown * speed * Time().delta);
  HeroMovementControllor& hero = *HeroMovementControllor::This();
  // Worked out from maxSpeedRun and not from maxSpeed, so repeating it on each update doesn't
  // halve the speed again and again.
  hero.maxSpeed = hero.maxSpeedRun * kWadingShare;
}

REGISTER_COMPONENT(TrapQuicksand);

}  // namespace quib
