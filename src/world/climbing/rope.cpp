/*
 * Lets the hero hang from a rope, swing it and let go. A touch in HandleTriggerEnter joins the
 * hero's hinge to the rope's body and switches off normal movement; from then on CustomUpdate runs
 * UpdateRope in each frame in which the hero's state is ROPE. UpdateRope turns held direction keys
 * into angular velocity, with enableMove_ saying whether a push still counts. Once the state
 * changes or the hinge is joined to another body, LetHeroGo undoes the grab and lets the rope
 * settle.
 */
#include "world/climbing/rope.h"

#include <algorithm>

#include "engine/animation/object_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "level/hero/hero.h"
#include "level/hero/hero_data.h"
#include "level/hero/hero_movement.h"

namespace quib {
namespace {

using GameDefine::TileBite;

// A push that has weakened to this many degrees a second gives out.
constexpr float kSpentPush = 70;
// Within this many degrees of the vertical the rope does not swing back.
constexpr float kRestDegrees = 5;
constexpr float kSettleSeconds = 1;
// After the hero lets go, the rope cannot be grabbed for this long.
constexpr float kLeavingSeconds = 0.2f;
constexpr Vec2 kHeroHands{0, 0.64f};
// The share of a change of speed that the loose end takes up in a frame.
constexpr float kTailFollow = 0.1f;

}  // namespace

void ItemRope::Describe(Fields<ItemRope>& fields) {
  fields.Inherit<ItemBase>()
      .Add("material", &ItemRope::material)
      .Add("renderer", &ItemRope::renderer)
      .Add("ropeRoot", &ItemRope::ropeRoot)
      .Add("height", &ItemRope::height)
      .Add("rotateSpeed", &ItemRope::rotateSpeed)
      .Add("MaxAngel", &ItemRope::MaxAngel)
      .Method("SetHeroLeaving", &ItemRope::SetHeroLeaving);
}

void ItemRope::OnCreate() {
  ItemBase::OnCreate();
  Resize();
}

void ItemRope::Resize() {
  ropeRoot->size.y = static_cast<float>(height) * TileBite;
  auto& box = ropeRoot->GetObject().Require<BoxCollider>();
  box.SetSize(ropeRoot->Frame().Size() / kPixelsPerUnit);
  // The box hangs from the root's origin instead of being centred on it: a rope 5 units long gets
  // its centre 2.5 units down.
  box.SetOffset(kDown * ropeRoot->size.y / 2);
}

void ItemRope::Init(TmxObject&, const MapProperties& props) { info = {props.Text("height")}; }

void ItemRope::Init() {
  ItemBase::Init();
  rg_ = ropeRoot->GetObject().Require<Body>();
  hs_ = ropeRoot->GetObject().Require<HingeJoint>();
  if (hs_->GetObject().LocalAngle() != 0) SwingToRest();
  renderer->material = material;
  renderer->material.Set("_Pos", GetObject().Position());
  renderer->material.Set("_Length", static_cast<float>(height) * TileBite);
}

void ItemRope::SwingToRest() { TweenLocalAngle(hs_->GetObject(), 0, kSettleSeconds); }

void ItemRope::HandGamePadDown(std::optional<MsgSubType> key) {
  // A fresh press of a direction key revives a spent push, even if the other key is still held.
  if (isInited && (key == MsgSubType::LEFT_KEY || key == MsgSubType::RIGHT_KEY)) enableMove_ = true;
}

void ItemRope::HandleTriggerEnter(Collider& other) {
  Object& hero = other.GetObject();
  if (isHeroLeaving_ || hingeHero_ || !hero.Get<Hero>()) return;
  // Two ropes would fight over the hero's one hinge.
  if (HeroData::This()->heroState() == HeroState::ROPE) return;
  // Measured before the hero is moved under the rope's origin, so that the grip keeps the distance
  // at which the touch happened.
  const float distance = Distance(hero.Position(), ropeRoot->GetObject().Position());

  // A tween still settling the rope would fight the hinge for its angle.
  KillTweens(hs_->GetObject());
  hingeHero_ = hero.Get<Hero>();
  HeroData::This()->SetHeroPosState(HeroPositionState::ROPE);
  HeroMovementControllor::This()->SetEnableMove(false);
  hingeHero_->GetOnRope();
  hero.SetPosition({GetObject().Position().x, hero.Position().y});
  heroHs_ = hero.Get<HingeJoint>();
  if (heroHs_) {
    heroHs_->SetEnabled(true);
    heroHs_->connectedBody = rg_;
    // The grip cannot lie below the rope's end: a hero 5.4 units away from the root of a rope of 5
    // is joined at 5.
    heroHs_->connectedAnchor = kDown * std::min(distance, ropeRoot->size.y);
  }

  Message::AddListener(MsgType::GAME_PAD_KEY_DOWN, {this, &ItemRope::HandGamePadDown});
  enableMove_ = true;
  UpdateRope();
  renderer->material.Set("_IsActive", 1);
}

void ItemRope::UpdateRope() {
  const HeroMovementControllor& movement = *HeroMovementControllor::This();
  // Signed, so that 350 degrees count as -10 and the sign tells the side.
  const float angle = AngleDelta(0, GetObject().Angle());
  hingeHero_->GetObject().SetLocalAngle(ropeRoot->GetObject().LocalAngle());

  float& swing = rg_->angularVelocity;
  const auto push = [&](float sense) {
    // With the default fields a push gives 150 degrees a second at the vertical and 75 at 30
    // degrees. It gives out at 32, where 150 * (1 - 32 / 60) comes down to 70.
    swing = sense * rotateSpeed * (1 - Clamp01(std::abs(angle) / MaxAngel));
    if (std::abs(swing) <= kSpentPush) enableMove_ = false;
  };
  if (movement.isLeft && enableMove_) push(-1);
  if (movement.isRight && enableMove_) push(1);

  const bool isKeyHeld = movement.isLeft || movement.isRight;
  // A push that still counts keeps its speed, and a rope at rest is left alone. Beyond this line
  // the keys are up or the push is spent.
  if (enableMove_ && (isKeyHeld || swing == 0)) return;
  // At 20 degrees this gives -150 and at -20 it gives 150, with the default speed.
  swing = std::abs(angle) > kRestDegrees ? -std::copysign(rotateSpeed, angle) : 0;
  // While a key stays down a spent push remains spent; otherwise the next frame would drive the
  // rope outwards again.
  if (!isKeyHeld) enableMove_ = true;
}

void ItemRope::CustomUpdate() {
  Vec2 point;
  float velocity = 0;
  if (hingeHero_) {
    if (HeroData::This()->heroState() == HeroState::ROPE) {
      UpdateRope();
      velocity = rg_->angularVelocity;
    } else if (heroHs_) {
      heroHs_->connectedBody = nullptr;
    }
    point = hingeHero_->GetObject().DrawnWorld().Point(kHeroHands);
    // Holds when the joint was cut just above, and also when another rope has taken over the
    // hero's hinge.
    if (heroHs_ && heroHs_->connectedBody.Get() != rg_.Get()) LetHeroGo();
  }
  Material& look = renderer->material;
  look.Set("_Point", point);
  look.Set("_Speed", Lerp(look.Number("_Speed"), velocity, kTailFollow));
}

void ItemRope::LetHeroGo() {
  Hero& hero = *std::exchange(hingeHero_, nullptr);
  Message::RemoveListener(MsgType::GAME_PAD_KEY_DOWN, {this, &ItemRope::HandGamePadDown});
  // The body is stopped before the tween starts, so that no leftover spin works against it.
  rg_->velocity = {};
  rg_->angularVelocity = 0;
  SwingToRest();
  isHeroLeaving_ = true;
  CallAfter(kLeavingSeconds, {this, &ItemRope::SetHeroLeaving});
  renderer->material.Set("_IsActive", 0);
  renderer->material.Set("_Speed", 0);
  // The next rope may have caught the hero within this very frame.
  if (heroHs_->connectedBody) return;

  HeroData& data = *HeroData::This();
  // Read before GetOffRope and written back after it, so that a game over outlasts whatever that
  // call does to the state.
  const bool isGameOver = data.heroState() == HeroState::GAMEOVER;
  HeroMovementControllor::This()->SetEnableMove(true);
  hero.GetObject().SetLocalAngle(0);
  hero.GetOffRope();
  if (isGameOver) data.SetHeroState(HeroState::GAMEOVER);
}

REGISTER_COMPONENT(ItemRope);

}  // namespace quib
