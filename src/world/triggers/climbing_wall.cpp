/*
 * Holds the hero on the wall by switching its movement off and its state to ONWALL, and switches
 * movement on again when the contact ends. Entering and staying share one test of direction, so a
 * hero that looks away from the wall is not caught. The length comes from `height` alone, and
 * Resize must run after each change of it.
 */
#include "world/triggers/climbing_wall.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "framework/defs/layer_type.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

// From the collider's edge to the middle of a clinging hero.
constexpr float kClingGap = 0.16f;
// The collider's share of the sprite's width.
constexpr float kGripShare = 1 / 3.0f;

bool IsHero(const Collider& other) { return other.GetObject().GetLayer() == LayerType::Hero; }

void Cling() {
  HeroMovementControllor::This()->SetEnableMove(false);
  HeroData::This()->SetHeroState(HeroState::ONWALL);
}

}  // namespace

void TriggerWall::Describe(Fields<TriggerWall>& fields) {
  fields.Inherit<CustomPhysics2DObject>()
      .Add("height", &TriggerWall::height)
      .Add("headerSprite", &TriggerWall::headerSprite)
      .Add("bodySprite", &TriggerWall::bodySprite)
      .Add("tailSprite", &TriggerWall::tailSprite);
}

// The two must look in opposite directions: a wall open to the right takes a hero that faces left,
// towards the rock.
bool TriggerWall::IsFacedBy(const Collider& other) const {
  return IsHero(other) && isFaceRight() != HeroMovementControllor::This()->IsFaceRight();
}

void TriggerWall::HandleTriggerEnter(Collider& other) {
  if (!IsFacedBy(other)) return;
  Cling();
  const Rect grip = collider2d->Bounds().Grown(kClingGap);
  Object& hero = other.GetObject();
  hero.SetPosition({isFaceRight() ? grip.Max().x : grip.Min().x, hero.Position().y});
  hero.SetZ(0);
}

// Catches only a falling hero. One that has just jumped off still overlaps the wall while it
// rises, and would be stopped at once without the test of the speed.
void TriggerWall::HandleTriggerStay(Collider& other) {
  if (IsFacedBy(other) && HeroMovementControllor::This()->rig->velocity.y < 0) Cling();
}

void TriggerWall::HandleTriggerExit(Collider& other) {
  if (!IsHero(other)) return;
  HeroMovementControllor::This()->SetEnableMove(true);
  // A death ends the contact too, and must not be undone by that.
  HeroData& hero = *HeroData::This();
  if (hero.heroState() != HeroState::GAMEOVER) hero.SetHeroState(HeroState::JUMP);
}

void TriggerWall::Resize() const {
  const float length = static_cast<float>(height) * GameDefine::TileBite;
  const Vec2 top = bodySprite->GetObject().LocalPosition();
  // Half the box's own width as offset puts one side on the origin: a sprite 3 wide gives a box 1
  // wide, centred at 0.5.
  if (const auto box = GetObject().Get<BoxCollider>()) {
    box->SetSize({bodySprite->size.x * kGripShare, length});
    box->SetOffset({box->Size().x / 2, top.y - length / 2});
  }
  bodySprite->size.y = length;
  tailSprite->GetObject().SetLocalPosition(top + kDown * length);
}

// The collider and the sprites do not follow `height` by themselves, hence the Resize after the
// copy.
void TriggerWall::ReplaceObj(Object& replaced, Object& replacement) {
  const Ref<TriggerWall> before = replaced.Get<TriggerWall>();
  const Ref<TriggerWall> after = replacement.Get<TriggerWall>();
  if (!before || !after) return;
  after->height = before->height;
  after->Resize();
}

REGISTER_COMPONENT(TriggerWall);

}  // namespace quib
